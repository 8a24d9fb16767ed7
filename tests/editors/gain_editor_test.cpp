// Gain sliders and their Gain-page twins, mute and polarity buttons.
#include "LevelsFixture.h"

#include "link/CommandCodes.h"

namespace kt58::test {
namespace {

class GainEditorTest : public LevelsTest {
protected:
    const pages::ChannelPageControls& Page(int ch) const { return P().channels[std::size_t(ch)]; }
    const pages::GainStripControls& Strip(int ch) const { return P().gain.strips[std::size_t(ch)]; }
};

// Either slider of a pair brings its twin along, both fields show the level, and the model stores
// position + 280 and sends it for the channel (once from each of the two handlers).
TEST_F(GainEditorTest, EitherSliderMovesItsTwinAndBothFieldsShowTheLevel)
{
    struct Case {
        int position;
        const char* text;
    };
    const Case cases[]{{-201, "-20.5dB"}, {-200, "-20.0dB"}, {-280, "-60.0dB"}, {0, "+0.0dB"}, {120, "+12.0dB"}, {-1, "-0.1dB"}};
    for (int ch : {1, 5}) {
        for (bool backup : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "channel " << ch << (backup ? " Gain page " : " channel page ") << c.position);
                host.sent.clear();
                TrackBar* moved = backup ? Strip(ch).isGainBackup : Page(ch).isGain;
                TrackBar* twin = backup ? Page(ch).isGain : Strip(ch).isGainBackup;
                if (moved->position() == c.position) moved->setPosition(c.position + 1);
                host.sent.clear();
                moved->setPosition(c.position);
                EXPECT_EQ(twin->position(), c.position);
                EXPECT_EQ(Page(ch).cvdGain->text(), QString::fromLatin1(c.text));
                EXPECT_EQ(Strip(ch).cvdGainBackup->text(), QString::fromLatin1(c.text));
                EXPECT_EQ(host.model.GetGain(ch), c.position + 280);
                ASSERT_EQ(host.sent.size(), 2u);
                const auto code = std::uint16_t(c.position + 280);
                for (const auto& s : host.sent) {
                    EXPECT_EQ(s.code, Code::Gain);
                    EXPECT_FALSE(s.append);
                    EXPECT_EQ(s.payload, (BSTM{std::uint8_t(ch), std::uint8_t(code & 0xFF), std::uint8_t(code >> 8)}));
                }
                EXPECT_FALSE(host.updating);
            }
        }
    }
}

// A slider the program sets while the window fills its controls only moves.
TEST_F(GainEditorTest, WhileUpdatingASliderOnlyMoves)
{
    host.updating = true;
    Page(1).isGain->setPosition(-201);
    EXPECT_EQ(Strip(1).isGainBackup->position(), 0);
    EXPECT_EQ(Page(1).cvdGain->text(), QStringLiteral("+0.0dB"));
    EXPECT_EQ(host.model.GetGain(1), 280);
    EXPECT_TRUE(host.sent.empty());
}

// A user's click on a polarity button sets its twin, captions both in the current language and
// stores and sends the polarity once; a linked channel follows.
TEST_F(GainEditorTest, PolarityClickSetsTheTwinAndTheTranslatedCaption)
{
    SetLinkMasks({1, 2, 4, 1, 2, 0b1100, 0, 16, 32});  // Out3 heads {Out3, Out4}
    Page(5).rzbPhase->userClick();
    for (int ch : {5, 6}) {
        EXPECT_TRUE(Page(ch).rzbPhase->isDown()) << ch;
        EXPECT_TRUE(Strip(ch).rzbPhaseBackup->isDown()) << ch;
        EXPECT_EQ(Page(ch).rzbPhase->caption(), QStringLiteral("SID_PHASE_ON")) << ch;
        EXPECT_EQ(Strip(ch).rzbPhaseBackup->caption(), QStringLiteral("SID_PHASE_ON")) << ch;
        EXPECT_TRUE(host.model.GetPolarity(ch)) << ch;
    }
    EXPECT_FALSE(Page(7).rzbPhase->isDown());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, Code::Polarity);
    EXPECT_EQ(host.sent[0].payload, (BSTM{5, 1}));

    Strip(6).rzbPhaseBackup->userClick();  // up again, from the member's Gain-page twin
    EXPECT_FALSE(Page(5).rzbPhase->isDown());
    EXPECT_EQ(Page(5).rzbPhase->caption(), QStringLiteral("SID_PHASE_OFF"));
    EXPECT_EQ(Strip(6).rzbPhaseBackup->caption(), QStringLiteral("SID_PHASE_OFF"));
    EXPECT_FALSE(host.model.GetPolarity(5));
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].payload, (BSTM{6, 0}));
}

// Mute: the twin follows, the caption stays, one command per click; a down state the program
// sets is no click.
TEST_F(GainEditorTest, MuteClickSetsTheTwinAndSendsOnce)
{
    Strip(0).rzbMuteBackup->userClick();
    EXPECT_TRUE(Page(0).rzbMute->isDown());
    EXPECT_TRUE(host.model.IsMuted(0));
    Strip(0).rzbMuteBackup->userClick();
    EXPECT_FALSE(Page(0).rzbMute->isDown());
    EXPECT_FALSE(host.model.IsMuted(0));
    EXPECT_EQ(Page(0).rzbMute->caption(), QStringLiteral("Mute"));
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].code, Code::Mute);
    EXPECT_EQ(host.sent[1].payload, (BSTM{0, 0}));

    Page(2).rzbMute->setDown(true);
    EXPECT_FALSE(Strip(2).rzbMuteBackup->isDown());
    EXPECT_EQ(host.sent.size(), 2u);
}

}  // namespace
}  // namespace kt58::test
