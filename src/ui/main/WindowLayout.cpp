// The window's layout for its size: at the design size every control keeps its place; a larger
// window gives its extra room to the views, panels and meters by fixed rules; a smaller one
// scrolls and keeps the last larger layout.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "platform/TrackBar.h"
#include "ui/main/MainFrame.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace kt58 {

namespace {

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// Sets places and sizes of controls found by name; the first name that cannot be found ends
// the pass, and every rule after it is skipped.
class LayoutPass {
public:
    explicit LayoutPass(const TfmMain& window) : window(window) {}

    bool Ok() const { return ok; }
    QWidget* Get(const QString& name)
    {
        if (!ok) return nullptr;
        auto* widget = window.Find<QWidget>(name);
        if (!widget) ok = false;
        return widget;
    }
    void Left(const QString& name, int v)
    {
        if (auto* w = Get(name)) w->move(v, w->y());
    }
    void Top(const QString& name, int v)
    {
        if (auto* w = Get(name)) w->move(w->x(), v);
    }
    void Width(const QString& name, int v)
    {
        if (auto* w = Get(name)) w->resize(v, w->height());
    }
    void Height(const QString& name, int v)
    {
        if (auto* w = Get(name)) w->resize(w->width(), v);
    }

private:
    const TfmMain& window;
    bool ok = true;
};

const QStringList& PageGroupNames()
{
    static const QStringList names{"Gain", "Delay", "Comp", "Limit", "Gate", "Geq", "Matrix"};
    return names;
}

// A meter column: bar top and height, lamp height and label top, then the scale labels' tops,
// as (ninths of eh, constant) pairs.
struct Ninths {
    int k, c;
};

void VerticalMeter(LayoutPass& pass, int eh, const QString& tail, bool gate, bool pageMeter)
{
    auto at = [eh](Ninths n) { return n.k * eh / 9 + n.c; };
    if (gate) {
        pass.Top(QStringLiteral("pbLevel") + tail, at({1, 32}));
        pass.Height(QStringLiteral("pbLevel") + tail, at({8, 208}));
        const std::pair<const char*, Ninths> scale[] = {{"lbClip", {1, 36}}, {"lb12", {2, 59}}, {"lb5", {3, 82}},
                                                        {"lb0", {4, 105}},   {"lbN5", {5, 129}}, {"lbN15", {6, 152}},
                                                        {"lbN20", {7, 175}}, {"lbN30", {8, 198}}, {"lbN60", {9, 222}}};
        for (const auto& [stem, n] : scale) pass.Top(QString::fromLatin1(stem) + tail, at(n));
        return;
    }
    pass.Top(QStringLiteral("pbLevel") + tail, at({1, pageMeter ? 43 : 55}));
    pass.Height(QStringLiteral("pbLevel") + tail, at({8, 185}));
    pass.Height(QStringLiteral("pbLimit") + tail, at({1, 22}));
    pass.Top(QStringLiteral("lbLimit") + tail, at({1, pageMeter ? 22 : 35}));
    const std::pair<const char*, std::pair<Ninths, Ninths>> scale[] = {
        {"lbClip", {{2, 45}, {2, 58}}}, {"lb12", {{3, 68}, {3, 81}}},   {"lb5", {{4, 91}, {4, 105}}},
        {"lb0", {{5, 115}, {5, 128}}},  {"lbN5", {{6, 138}, {6, 151}}}, {"lbN15", {{7, 161}, {7, 175}}},
        {"lbN30", {{8, 184}, {8, 198}}}, {"lbN60", {{9, 208}, {9, 222}}}};
    for (const auto& [stem, both] : scale)
        pass.Top(QString::fromLatin1(stem) + tail, at(pageMeter ? both.first : both.second));
}

void VerticalRules(LayoutPass& pass, int eh)
{
    pass.Height(QStringLiteral("rzgMain"), eh + 629);
    for (const QString& page : PageGroupNames()) pass.Height(QStringLiteral("rzgFft") + page, eh + 284);
    for (const QString& page : PageGroupNames()) pass.Top(QStringLiteral("rzgParam") + page, eh + 292);
    pass.Height(QStringLiteral("fftDrawGainIn"), eh + 255);
    pass.Height(QStringLiteral("fftDrawGainOut"), eh + 255);
    pass.Height(QStringLiteral("plFftDelayIn"), eh + 234);
    pass.Height(QStringLiteral("plFftDelayOut"), eh + 234);
    for (const char* chart : {"ipComp", "ipLimit", "ipGate"}) pass.Height(QString::fromLatin1(chart), eh + 230);
    for (const char* panel : {"plLevelCompOut", "plLevelLimitOut", "plLevelGateIn"}) pass.Height(QString::fromLatin1(panel), eh + 247);
    pass.Top(QStringLiteral("pbMatrix"), eh / 9 + 42);
    pass.Height(QStringLiteral("pbMatrix"), eh + 206);
    VerticalMeter(pass, eh, QStringLiteral("CompOut"), false, true);
    VerticalMeter(pass, eh, QStringLiteral("LimitOut"), false, true);
    VerticalMeter(pass, eh, QStringLiteral("GateIn"), true, true);

    for (int ch = 0; ch < ChannelCount && pass.Ok(); ++ch) {
        const QString s = Suffix(ch);
        pass.Height(QStringLiteral("rzgFft") + s, eh + 284);
        pass.Top(QStringLiteral("rzgParam") + s, eh + 292);
        pass.Height(QStringLiteral("fftDraw") + s, eh + 255);
        if (IsInput(ch)) {
            const int i = ch;
            pass.Height(QStringLiteral("rzgFftGeq") + s, eh + 284);
            pass.Height(QStringLiteral("fftDrawGeq") + s, eh + 255);
            pass.Height(QStringLiteral("plLevelGate") + s, eh + 247);
            const int band = (eh / 4) * (i + 1);
            pass.Top(QStringLiteral("imDelay") + s, band + 64 * i + 38);
            pass.Top(QStringLiteral("lbDelayLine") + s, band + 64 * i + 28);
            pass.Top(QStringLiteral("lbDelayShow") + s, band + 64 * i + 44);
            pass.Top(QStringLiteral("plMatrix") + s, band + 75 * i + 50);
            VerticalMeter(pass, eh, QStringLiteral("Gate") + s, true, false);
        } else {
            const int k = ch - InputCount;
            pass.Height(QStringLiteral("plLevelComp") + s, eh + 247);
            pass.Height(QStringLiteral("plLevelLimit") + s, eh + 247);
            const int band = (eh / 7) * (k + 1);
            pass.Top(QStringLiteral("imDelay") + s, band + 36 * k + 8);
            pass.Top(QStringLiteral("lbDelayLine") + s, band + 36 * k + 8);
            pass.Top(QStringLiteral("lbDelayShow") + s, band + 36 * k + 14);
            pass.Top(QStringLiteral("plMatrix") + s, band + 40 * k + 30);
            VerticalMeter(pass, eh, QStringLiteral("Comp") + s, false, false);
            VerticalMeter(pass, eh, QStringLiteral("Limit") + s, false, false);
        }
    }
    pass.Height(QStringLiteral("imRightUpBase"), eh + 256);
    pass.Height(QStringLiteral("imLeftUpBase"), eh + 256);
    pass.Top(QStringLiteral("imRightDownBase"), eh + 256);
    pass.Top(QStringLiteral("imLeftDownBase"), eh + 256);
    pass.Top(QStringLiteral("rzgPreset"), eh + 626);
}

void MatrixRows(LayoutPass& pass, int ew)
{
    const int t = ew / 3;
    for (int i = 0; i < InputCount && pass.Ok(); ++i) {
        const QString s = Suffix(i);
        pass.Width(QStringLiteral("plMatrix") + s, t + 415);
        for (const char* stem : {"lbMatrixName", "lbMatrixChName"}) {
            pass.Left(QString::fromLatin1(stem) + s, t / 8);
            pass.Width(QString::fromLatin1(stem) + s, t / 7 + 70);
        }
        pass.Left(QStringLiteral("spMatrixName") + s, t / 8);
        pass.Width(QStringLiteral("spMatrixName") + s, t / 7 + 58);
        const std::pair<const char*, std::pair<int, int>> blocks[] = {
            {"Gain", {2, 77}}, {"Gate", {3, 134}}, {"Geq", {4, 191}}, {"Peq", {5, 248}}, {"HpLp", {6, 305}}, {"Delay", {7, 362}}};
        for (const auto& [block, place] : blocks) {
            for (const char* kind : {"lbMatrix", "spMatrix"}) {
                const QString name = QString::fromLatin1(kind) + QString::fromLatin1(block) + s;
                pass.Left(name, place.first * t / 8 + place.second);
                pass.Width(name, t / 7 + 50);
            }
        }
    }
    pass.Left(QStringLiteral("pbMatrix"), t + 465);
    pass.Width(QStringLiteral("pbMatrix"), t + 97);
    for (int ch = InputCount; ch < ChannelCount && pass.Ok(); ++ch) {
        const QString s = Suffix(ch);
        pass.Left(QStringLiteral("plMatrix") + s, 2 * ew / 3 + 561);
        pass.Width(QStringLiteral("plMatrix") + s, t + 510);
        const std::pair<const char*, std::pair<int, int>> blocks[] = {
            {"Xover", {0, 2}}, {"Peq", {1, 61}}, {"Gain", {2, 121}}, {"Comp", {3, 180}},
            {"Phase", {4, 240}}, {"Delay", {5, 298}}, {"Mute", {6, 359}}};
        for (const auto& [block, place] : blocks) {
            for (const char* kind : {"lbMatrix", "spMatrix"}) {
                const QString name = QString::fromLatin1(kind) + QString::fromLatin1(block) + s;
                pass.Left(name, place.first * t / 9 + place.second);
                pass.Width(name, t / 8 + 50);
            }
        }
        pass.Left(QStringLiteral("lbMatrixName") + s, 7 * t / 9 + 418);
        pass.Width(QStringLiteral("lbMatrixName") + s, t / 8 + 80);
        pass.Left(QStringLiteral("lbMatrixChName") + s, 7 * t / 9 + 419);
        pass.Width(QStringLiteral("lbMatrixChName") + s, t / 8 + 80);
        pass.Left(QStringLiteral("spMatrixName") + s, 7 * t / 9 + 416);
        pass.Width(QStringLiteral("spMatrixName") + s, t / 8 + 58);
    }
}

void HorizontalRules(LayoutPass& pass, int ew)
{
    pass.Left(QStringLiteral("rzbMenuLink"), ew + 1040);
    pass.Width(QStringLiteral("rzgFunction"), ew + 1115);
    pass.Width(QStringLiteral("rzgMain"), ew + 1112);
    for (const QString& page : PageGroupNames()) pass.Width(QStringLiteral("rzgFft") + page, ew + 1112);
    for (const QString& page : PageGroupNames()) pass.Left(QStringLiteral("rzgParam") + page, ew / 2 + 20);
    pass.Width(QStringLiteral("fftDrawGainIn"), ew / 2 + 530);
    pass.Width(QStringLiteral("fftDrawGainOut"), ew / 2 + 530);
    pass.Left(QStringLiteral("fftDrawGainOut"), ew / 2 + 550);
    pass.Left(QStringLiteral("rzgFftShowChIn"), ew / 2 + 260);
    pass.Left(QStringLiteral("rzgFftShowChOut"), ew + 720);
    pass.Left(QStringLiteral("lbFftGainOut"), ew / 2 + 600);
    pass.Width(QStringLiteral("plFftDelayIn"), ew / 2 + 520);
    pass.Width(QStringLiteral("lbFftDelayIn"), ew / 2 + 520);
    pass.Width(QStringLiteral("plFftDelayOut"), ew / 2 + 520);
    pass.Left(QStringLiteral("plFftDelayOut"), ew / 2 + 560);
    pass.Width(QStringLiteral("lbFftDelayOut"), ew / 2 + 520);
    pass.Left(QStringLiteral("lbFftDelayOut"), ew / 2 + 560);
    pass.Width(QStringLiteral("ipComp"), ew + 620);
    pass.Width(QStringLiteral("lbCompName"), ew + 538);
    pass.Width(QStringLiteral("ipLimit"), ew + 620);
    pass.Width(QStringLiteral("lbLimitName"), ew + 620);
    pass.Width(QStringLiteral("ipGate"), ew + 855);
    pass.Width(QStringLiteral("lbGateName"), ew + 800);

    for (int ch = 0; ch < ChannelCount && pass.Ok(); ++ch) {
        const QString s = Suffix(ch);
        pass.Width(QStringLiteral("rzgFft") + s, ew + 1112);
        pass.Left(QStringLiteral("rzgParam") + s, ew / 2 + 20);
        pass.Width(QStringLiteral("fftDraw") + s, ew + 1070);
        pass.Left(QStringLiteral("vrbEqBypass") + s, ew + 776);
        pass.Left(QStringLiteral("vrbEqReset") + s, ew + 857);
        pass.Left(QStringLiteral("vrbEqShowAll") + s, ew + 934);
        pass.Left(QStringLiteral("rzgFftShowCh") + s, ew / 2 + (IsInput(ch) ? 500 : 460));
        pass.Width(QStringLiteral("lbDelayLine") + s, ew / 2 + 475);
        if (IsInput(ch)) {
            pass.Width(QStringLiteral("rzgFftGeq") + s, ew + 1112);
            pass.Width(QStringLiteral("fftDrawGeq") + s, ew + 1070);
            pass.Left(QStringLiteral("vrbEqBypassGeq") + s, ew + 776);
            pass.Left(QStringLiteral("vrbEqResetGeq") + s, ew + 857);
            pass.Left(QStringLiteral("plLevelGate") + s, ew + 926 + 53 * ch);
        } else {
            const int k = ch - InputCount;
            pass.Left(QStringLiteral("plLevelComp") + s, ew + 700 + 64 * k);
            pass.Left(QStringLiteral("plLevelLimit") + s, ew + 700 + 64 * k);
        }
    }
    MatrixRows(pass, ew);
    pass.Left(QStringLiteral("imRightUpBase"), ew + 1077);
    pass.Left(QStringLiteral("imRightDownBase"), ew + 1077);
    pass.Width(QStringLiteral("imLeftUpBase"), ew + 1082);
    pass.Width(QStringLiteral("imLeftDownBase"), ew + 1082);
    pass.Left(QStringLiteral("rzgPreset"), ew / 2 + 10);
}

}  // namespace

void TfmMain::FormResize()
{
    if (!canvas || !unitControl) return;
    const int width = FormWidth();
    const int height = FormHeight();
    const bool autoScroll = width < DesignWidth || height < DesignHeight;
    const auto policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scroll->setHorizontalScrollBarPolicy(policy);
    scroll->setVerticalScrollBarPolicy(policy);

    // The client area grows with the window and keeps its last larger size when it shrinks.
    QSize client = canvas->size();
    if (height >= DesignHeight) client.setHeight(height - FrameExtraHeight);
    if (width >= DesignWidth) client.setWidth(width - FrameExtraWidth);
    canvas->resize(client);

    LayoutPass pass(*this);
    if (height >= DesignHeight) {
        extraHeight = height - DesignHeight;
        VerticalRules(pass, extraHeight);
    }
    if (width >= DesignWidth) HorizontalRules(pass, width - DesignWidth);

    // The delay markers follow their bars whatever the size.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const QString s = Suffix(ch);
        auto* marker = Find<QWidget>(QStringLiteral("imDelay") + s);
        auto* bar = Find<TrackBar>(QStringLiteral("isDelay") + s);
        auto* line = Find<QWidget>(QStringLiteral("lbDelayLine") + s);
        auto* time = Find<QWidget>(QStringLiteral("lbFftDelayTime") + s);
        if (!marker || !bar || !line || !time) break;
        const int max = bar->maximum() != 0 ? bar->maximum() : 1;
        marker->move(bar->position() * (line->width() - 90) / max + 40, marker->y());
        time->move(marker->x() + 30, marker->y() + marker->height() / 4);
    }
    for (int ch = 0; ch < ChannelCount; ++ch) UpdateDelayLine(ch);
}

void TfmMain::UpdateDelayLine(int channel)
{
    const QString s = Suffix(channel);
    auto* marker = Find<QWidget>(QStringLiteral("imDelay") + s);
    auto* time = Find<QWidget>(QStringLiteral("lbFftDelayTime") + s);
    auto* line = Find<QLabel>(QStringLiteral("lbDelayLine") + s);
    if (!marker || !time || !line) return;
    time->move(marker->x() + marker->width(), marker->y() + marker->height() / 4);
    const int dashes = std::clamp((marker->x() - 40) / 6, 0, 132);
    line->setText(QString(dashes, QLatin1Char('-')));
}

}  // namespace kt58
