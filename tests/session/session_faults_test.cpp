// Faults of the device and the line, end to end against the simulator on loopback TCP and its
// pseudo-terminal: every row ends connected with its transfer complete, or offline with no
// window left open and the user told, within a bounded time.
#include "SessionFixture.h"

#include "SimProxy.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"

#include <QElapsedTimer>

#include <functional>
#include <tuple>

using namespace kt58;
using namespace kt58::test;

namespace {

constexpr int StoredSlot = 2;  // U03


// A unit file holding U03 as the slot image.
UnitFile::Contents UnitWithSlot(const sim::SimImage& image)
{
    UnitFile::Contents unit;
    for (auto& record : unit.records) record.fill(UnitFile::EmptyFill);
    auto& record = unit.records[StoredSlot];
    record[0] = StoredSlot + 1;
    std::copy_n(image.Bytes().begin(), UnitFile::RecordHeldSize - 1, record.begin() + 1);
    return unit;
}

enum class End { Connected, Offline };

class FaultTable;

struct FaultRow {
    std::string name;
    End end;
    int boundMs;        // from the start of the row's action to its end
    QStringList told;   // what tells the user, each at least once
    // Runs the row's action; returns once its end can be awaited.
    std::function<void(FaultTable&)> act;
    // Whether the row has reached its end (its transfer complete, the link closed, ...).
    std::function<bool(FaultTable&)> ended;
    // Further checks once it has (one resend, the device's state, ...).
    std::function<void(FaultTable&)> check;
};

std::ostream& operator<<(std::ostream& os, const FaultRow& row) { return os << row.name; }

using Param = std::tuple<FaultRow, Medium>;

class FaultTable : public ::testing::TestWithParam<Param>, public SessionRig {
public:
    void SetUp() override { StartSession(std::get<1>(GetParam())); }
    void TearDown() override { StopSession(); }

    bool PasswordPromptOpen() const { return screen.LastIndex("password prompt") > screen.LastIndex("password close"); }
    // Requests of this code (and first payload byte, unless -1) the device received.
    int Requests(std::uint8_t code, int index = -1)
    {
        int n = 0;
        for (const Sent& s : Received())
            n += s.code == code && (index < 0 || (!s.payload.empty() && s.payload[0] == index));
        return n;
    }
    // The session reaches the simulator through a proxy that damages one reply.
    void ThroughProxy(const sim::SimProxy::Rule& rule)
    {
        proxy = std::make_unique<sim::SimProxy>(sim.TcpPort(), sim.PtyPath());
        ASSERT_TRUE(proxy->Ok());
        proxy->DamageOnce(rule);
        session->Opener().Settings().tcpPort = proxy->TcpPort();
        session->Opener().Settings().serialPortName = proxy->PtyPath();
    }
    bool Read() { return ConnectAndRead(); }

    std::unique_ptr<sim::SimProxy> proxy;
    std::optional<UnitFile::Contents> uploaded;
};

TEST_P(FaultTable, EndsConnectedAndCompleteOrOfflineAndTold)
{
    const FaultRow& row = std::get<0>(GetParam());
    sim.Device().SetStoredSlot(StoredSlot, StoredSlotImage());
    QElapsedTimer clock;
    clock.start();
    row.act(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil([&] { return row.ended(*this); }, row.boundMs)) << "no end within " << row.boundMs << " ms";
    EXPECT_LE(clock.elapsed(), row.boundMs);
    QTest::qWait(50);  // anything that would still follow the end

    EXPECT_FALSE(screen.progressOpen) << "a progress window was left open";
    EXPECT_FALSE(PasswordPromptOpen()) << "the password prompt was left open";
    EXPECT_TRUE(screen.mainWindowEnabled);
    EXPECT_FALSE(session->OperationRunning());
    if (row.end == End::Connected) {
        EXPECT_EQ(session->State(), LinkState::Connected);
        EXPECT_TRUE(session->CanStartOperation()) << "nothing is left half done";
        EXPECT_EQ(screen.Count("link broken"), 0);
    } else {
        EXPECT_EQ(session->State(), LinkState::Offline);
        EXPECT_FALSE(session->IsOnline());
        EXPECT_FALSE(session->HasOpenLink());
    }
    for (const QString& call : row.told) EXPECT_GE(screen.Count(call), 1) << "the user is not told: " << call.toStdString();
    if (row.check) row.check(*this);
}

// ---- the rows ----

// One damaged reply during a transfer costs one resend of its request, never the transfer.
std::vector<FaultRow> DamagedReplyRows()
{
    using Damage = sim::SimProxy::Damage;
    std::vector<FaultRow> rows;
    const std::pair<Damage, const char*> damages[] = {
        {Damage::ForeignAddress, "foreign address"}, {Damage::OtherCode, "other code"}, {Damage::WrongIndex, "wrong index"}};
    for (const auto& [damage, what] : damages) {
        rows.push_back({"handshake read, " + std::string(what), End::Connected, 6000, {},
                        [damage](FaultTable& t) {
                            t.ThroughProxy({0x24, 5, damage});  // state chunk 5
                            t.Connect();
                        },
                        [](FaultTable& t) { return t.screen.refreshes == 1 && t.sim.Device().CountReceived(0x12) >= 1; },
                        [](FaultTable& t) {
                            EXPECT_EQ(t.proxy->Damaged(), 1);
                            EXPECT_EQ(t.Requests(0x27, 5), 2) << "one resend";
                            EXPECT_EQ(t.Requests(0x27), 23);
                            EXPECT_TRUE(t.model.IsPresetStored(StoredSlot));
                        }});
        rows.push_back({"upload, " + std::string(what), End::Connected, 12000, {"save unit file"},
                        [damage](FaultTable& t) {
                            // The device answers at once: a short wait keeps the resend quick, and
                            // a second leaves a loaded machine time for every other answer.
                            SessionTimings quickReads = t.timings;
                            quickReads.storedPresetReadMs = 1000;
                            t.RestartSession(quickReads);
                            t.ThroughProxy({0x28, 3, damage});  // chunk 3 of the stored preset
                            ASSERT_TRUE(t.Read());
                            t.screen.onSaveUnitFile = [&t] {
                                FileError error = FileError::None;
                                t.uploaded = UnitFile::Decode(UnitFile::Encode(t.model), &error);
                            };
                            t.session->UploadUnit();
                        },
                        [](FaultTable& t) { return t.uploaded.has_value(); },
                        [](FaultTable& t) {
                            EXPECT_EQ(t.proxy->Damaged(), 1);
                            EXPECT_EQ(t.Requests(0x28, 3), 2) << "one resend";
                            const auto& record = t.uploaded->records[StoredSlot];
                            const sim::SimImage slot = StoredSlotImage();
                            const auto& image = slot.Bytes();
                            EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1079, record.begin() + 1));
                        }});
        rows.push_back({"download, " + std::string(what), End::Offline, 8000, {"progress hide"},
                        [damage](FaultTable& t) {
                            t.ThroughProxy({0x25, 5, damage});  // block 5 of the record
                            ASSERT_TRUE(t.Read());
                            t.sim.Device().SetStoredSlot(StoredSlot, sim::SimImage::Factory());
                            t.session->DownloadUnitFile(UnitWithSlot(StoredSlotImage()));
                            // The device answers at once: a short wait keeps the resend quick, and
                            // a second leaves a loaded machine time for every other answer.
                            t.session->SetReplyTimeout(1000);
                        },
                        [](FaultTable& t) { return !t.session->HasOpenLink(); },
                        [](FaultTable& t) {
                            EXPECT_EQ(t.proxy->Damaged(), 1);
                            EXPECT_EQ(t.Requests(0x25, 5), 2) << "one resend";
                            EXPECT_EQ(t.Requests(0x04), 1) << "the download ran to the restart";
                            const auto restored = t.sim.Device().StoredImage(StoredSlot).Bytes();
                            const sim::SimImage slot = StoredSlotImage();
                            const auto& image = slot.Bytes();
                            EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1079, restored.begin()));
                            EXPECT_EQ(t.screen.Count("connection dialog shown"), 0) << "the restart ends the link quietly";
                        }});
    }
    return rows;
}

std::vector<FaultRow> Rows()
{
    std::vector<FaultRow> rows{
        {"silent identification as the last candidate", End::Offline, 3000, {"information SID_INFO_CON_FIRST"},
         [](FaultTable& t) {
             // The identify request is not sent again before the test acts, however late.
             SessionTimings patient = t.timings;
             patient.connectTimeoutSerialUsbMs = 10000;
             t.RestartSession(patient);
             sim::SimFaults faults;
             faults.silentCode = 0x13;
             t.sim.Device().SetFaults(faults);
             t.screen.dialogVisible = true;  // the scan runs
             t.Connect();
             ASSERT_TRUE(WaitUntil([&] { return t.sim.Device().CountReceived(0x13) == 1; }));
             ASSERT_TRUE(WaitUntil([&] { return t.session->IsOnline(); }));
             t.session->Disconnect();  // the candidate's watchdog: no device found
             // What the user may try next: nothing starts, and what needs a link says so.
             NameBytes14 name{};
             t.session->StorePreset(0, name);
             t.session->RecallPreset(1);
             t.session->FactoryReset();
             t.session->UploadUnit();
             t.session->DownloadUnitFile(UnitWithSlot(StoredSlotImage()));
         },
         [](FaultTable& t) { return !t.session->HasOpenLink(); },
         [](FaultTable& t) {
             EXPECT_EQ(t.screen.Count("progress modal") + t.screen.Count("progress modeless"), 0);
             EXPECT_EQ(t.sim.Device().CountReceived(), 2) << "connect and identify only";
         }},
        // 31 looks at the verdict, 100 ms apart, each a little late on a loaded machine.
        {"device silent during the password check", End::Offline, 8000, {"link broken", "connection dialog shown"},
         [](FaultTable& t) {
             t.sim.Device().LockPanel({'1', '2', '3', '4'});
             t.screen.onPasswordPrompt = [&t] {
                 sim::SimFaults faults;
                 faults.silence = true;
                 t.sim.Device().SetFaults(faults);
                 t.session->SubmitPanelPassword({'1', '2', '3', '4'});
             };
             t.Connect();
         },
         [](FaultTable& t) { return t.screen.passwordPrompts == 1 && !t.session->HasOpenLink(); },
         [](FaultTable& t) { EXPECT_GE(t.screen.LastIndex("password close"), 0); }},
        {"hang-up while the password prompt is open", End::Offline, 4000, {"link broken", "connection dialog shown"},
         [](FaultTable& t) {
             t.sim.Device().LockPanel({'1', '2', '3', '4'});
             t.screen.onPasswordPrompt = [&t] { t.sim.HangUp(); };
             t.Connect();
         },
         [](FaultTable& t) { return t.screen.passwordPrompts == 1 && !t.session->HasOpenLink(); },
         nullptr},
        {"unit download ending with the device's reset", End::Offline, 5000, {"progress hide", "link broken"},
         [](FaultTable& t) {
             ASSERT_TRUE(t.Read());
             t.sim.Device().SetStoredSlot(StoredSlot, sim::SimImage::Factory());
             t.session->DownloadUnitFile(UnitWithSlot(StoredSlotImage()));
         },
         [](FaultTable& t) { return !t.session->HasOpenLink(); },
         [](FaultTable& t) {
             EXPECT_EQ(t.Requests(0x04), 1);
             EXPECT_EQ(t.screen.Count("connection dialog shown"), 0) << "the restart ends the link quietly";
             EXPECT_EQ(t.screen.Count("scan bar reset"), 0);
             EXPECT_TRUE(t.sim.Device().SlotStored(StoredSlot));
         }},
        {"stray acknowledge during the lock-password wait", End::Connected, 8000, {},
         [](FaultTable& t) {
             // The wait before the prompt outlasts a loaded machine's delay in seeing it start.
             SessionTimings patient = t.timings;
             patient.lockPasswordMs = 3000;
             t.RestartSession(patient);
             t.sim.Device().LockPanel({'1', '2', '3', '4'});
             t.screen.onPasswordPrompt = [&t] { t.session->SubmitPanelPassword({'1', '2', '3', '4'}); };
             t.Connect();
             const QTimer* wait = t.Timer("tmLockPassWord");
             ASSERT_TRUE(WaitUntil([&] { return wait->isActive(); }));
             t.model.SetGain(0, 200);  // an edit: the device acknowledges it within the wait
             ASSERT_TRUE(WaitUntil([&] { return t.sim.Device().CountReceived(0x34) == 1; }));
         },
         [](FaultTable& t) { return t.screen.refreshes == 1; },
         [](FaultTable& t) {
             EXPECT_EQ(t.screen.passwordPrompts, 1) << "the prompt still appears";
             EXPECT_FALSE(t.sim.Device().Locked());
         }},
        {"a recall the device refuses as unknown", End::Offline, 4000, {"information SID_INFO_ERROR_CMD", "progress close"},
         [](FaultTable& t) {
             ASSERT_TRUE(t.Read());
             sim::SimFaults faults;
             faults.refusedCode = 0x20;
             t.sim.Device().SetFaults(faults);
             t.session->RecallPreset(StoredSlot + 1);
         },
         [](FaultTable& t) { return !t.session->HasOpenLink(); },
         [](FaultTable& t) { EXPECT_EQ(t.Requests(0x27), 22) << "only the connect read"; }},
        {"the end of a preset file the device refuses as unknown", End::Offline, 6000,
         {"information SID_INFO_ERROR_CMD", "progress close"},
         [](FaultTable& t) {
             ASSERT_TRUE(t.Read());
             sim::SimFaults faults;
             faults.refusedCode = 0x40;  // the level request behind the parameters ends the send
             t.sim.Device().SetFaults(faults);
             const auto body = PresetFile::Decode(PresetFile::Encode(t.model), nullptr);
             ASSERT_TRUE(body.has_value());
             ASSERT_TRUE(t.session->SendPresetFile(*body));
         },
         [](FaultTable& t) { return !t.session->HasOpenLink(); },
         [](FaultTable& t) {
             // Every parameter went out and was taken; the refused level request was the last.
             const std::vector<Sent> sent = t.ReceivedFrom(0x26);
             ASSERT_GE(sent.size(), 3u);
             EXPECT_EQ(sent[sent.size() - 2].code, 0x40);
             EXPECT_EQ(sent.back().code, 0x11) << "the goodbye";
             EXPECT_EQ(t.screen.progressStatus, QStringLiteral("SID_DOWNLOAD_PARAMETER"));
             EXPECT_GT(t.screen.progressPosition, 10);
         }},
        {"a re-read the device refuses as unknown", End::Offline, 4000, {"information SID_INFO_ERROR_CMD"},
         [](FaultTable& t) {
             ASSERT_TRUE(t.Read());
             sim::SimFaults faults;
             faults.refusedCode = 0x12;
             t.sim.Device().SetFaults(faults);
             // A link change: the acknowledge of the end of bulk behind it reads the device again.
             ASSERT_TRUE(t.session->ExpectResync());
             t.session->SendCommand(CM_MCS_CMD(1, Code::EndOfBulk), true);
         },
         [](FaultTable& t) { return !t.session->HasOpenLink(); },
         [](FaultTable& t) { EXPECT_EQ(t.Requests(0x22), 1) << "only the connect read"; }},
        {"an edit the device refuses as unknown is dropped", End::Connected, 4000, {},
         [](FaultTable& t) {
             ASSERT_TRUE(t.Read());
             sim::SimFaults faults;
             faults.refusedCode = 0x34;
             t.sim.Device().SetFaults(faults);
             t.model.SetGain(0, 200);
             ASSERT_TRUE(WaitUntil([&] { return t.sim.Device().CountReceived(0x34) == 1; }));
         },
         [](FaultTable& t) { return t.sim.Device().CountReceived(0x40) > 0 && t.session->CanStartOperation(); },
         [](FaultTable& t) { EXPECT_NE(t.sim.Device().Image().Word(sim::SimImage::Block(0) + sim::Offset::In::Gain), 200); }},
        {"user operations during the handshake", End::Connected, 4000, {"information SID_INFO_CON_FIRST"},
         [](FaultTable& t) {
             sim::SimFaults faults;
             faults.silentCode = 0x22;  // the read waits for the preset table until the user has acted
             t.sim.Device().SetFaults(faults);
             t.Connect();
             ASSERT_TRUE(WaitUntil([&] { return t.sim.Device().CountReceived(0x22) > 0; }));
             ASSERT_TRUE(t.session->IsConnected());
             ASSERT_EQ(t.screen.refreshes, 0);
             NameBytes14 name{};
             t.session->RecallPreset(3);
             t.session->StorePreset(4, name);
             t.session->FactoryReset();
             t.session->UploadUnit();
             t.session->DownloadUnitFile(UnitWithSlot(StoredSlotImage()));
             EXPECT_FALSE(t.session->SendPresetFile(PresetFile::Body{}));
             EXPECT_FALSE(t.session->ExpectResync());
             // The table's request goes out again after its reply wait, and the read goes on.
             t.sim.Device().SetFaults(sim::SimFaults{});
         },
         [](FaultTable& t) { return t.screen.refreshes == 1 && t.sim.Device().CountReceived(0x12) >= 1; },
         [](FaultTable& t) {
             for (std::uint8_t code : {0x20, 0x21, 0x23, 0x26, 0x19}) EXPECT_EQ(t.Requests(code), 0) << int(code);
             EXPECT_EQ(t.session->GetPendingStep(), PendingStep::None);
             for (const char* status : {"SID_LOAD_PRESET", "SID_STORE_PRESET", "SID_UPLOAD_PRESET", "SID_DOWNLOAD_PRESET",
                                        "SID_DOWNLOAD_PARAMETER"})
                 EXPECT_EQ(t.screen.Count(QStringLiteral("status ") + status), 0) << "only the read's window: " << status;
         }},
    };
    for (FaultRow& row : DamagedReplyRows()) rows.push_back(std::move(row));
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<Param>& info)
{
    std::string name;
    for (const char c : std::get<0>(info.param).name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + (std::get<1>(info.param) == Medium::Tcp ? "_Tcp" : "_Pty");
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultTable, ::testing::Combine(::testing::ValuesIn(Rows()),
                                                              ::testing::Values(Medium::Tcp, Medium::Pty)),
                         RowName);

}  // namespace
