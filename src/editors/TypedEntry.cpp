#include "editors/TypedEntry.h"

#include "editors/EntryKind.h"
#include "editors/EntrySibling.h"
#include "platform/ValueEdit.h"

#include <string>

namespace kt58::typedentry {

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

std::optional<int> Read(const EntryKind& kind, const QString& text, const EntryRange& sibling)
{
    // Characters outside Latin-1 become '?', which no kind accepts.
    const QByteArray bytes = text.toLatin1();
    const std::string typed(bytes.constData(), std::size_t(bytes.size()));
    std::string working = typed;
    for (std::string_view suffix : kind.Suffixes()) {
        if (working.find(suffix) == std::string::npos) continue;
        working.resize(working.size() > 2 ? working.size() - 2 : 0);
    }
    return kind.Position(working, typed, sibling);
}

void Run(ValueEdit& edit, const EntrySibling& sibling, const EntryKind& kind)
{
    const std::optional<int> position = Read(kind, edit.text(), sibling.Range());
    // Cleared first: the sibling's change handler may write this edit, and the kind's text
    // then replaces whatever it wrote.
    edit.setText(QString());
    if (position) {
        sibling.SetPosition(*position);
        edit.setText(kind.Text(sibling.Position()));
        return;
    }
    edit.setText(kind.Text(sibling.Position()));
    edit.pressEndKey();
}

}  // namespace kt58::typedentry
