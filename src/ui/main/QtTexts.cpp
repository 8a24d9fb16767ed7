/*
 * Installs one application-wide translator for Qt's built-in texts, or removes it for English. It
 * is found again on each call by its object name, so repeated language switches replace it rather
 * than stack translators.
 */
#include "ui/main/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kt58 {

namespace {

const QString TranslatorName = QStringLiteral("kt58QtTexts");

}  // namespace

bool SelectQtTexts(Translator::Language language)
{
    auto* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    // One translation of Qt's texts for the application, replaced on every switch.
    delete app->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly);
    if (language == Translator::Language::English) return true;

    auto* texts = new QTranslator(app);
    texts->setObjectName(TranslatorName);
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    if (!texts->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load leaves no translator behind, so Qt's English texts stay and the next
        // switch finds nothing to remove.
        delete texts;
        return false;
    }
    QCoreApplication::installTranslator(texts);
    return true;
}

}  // namespace kt58
