// Downloads with resume, as the installation makes them: the extractor is the first file, so
// an installation whose next file is missing ends with 3 once the extractor is in place.
#include <atomic>
#include <cctype>
#include <filesystem>
#include <functional>
#include <tuple>

#include "file_size_limit.h"
#include "install_fixture.h"
#include "layer_watch.h"
#include "qelwin32/win32.h"

namespace launchertest {
namespace {

class DownloadTest : public InstallTest {
protected:
    void SetUp() override {
        InstallTest::SetUp();
        Script missing;
        missing.status = 404;
        server_->Serve("/download/7z.dll", missing);  // stops the installation after the extractor
    }
    Script Extractor() const {
        Script s;
        s.body = extractor_;
        return s;
    }
    std::string Target() const { return Folder() + "/7z.exe"; }
    std::string Temp() const { return Folder() + "/7z.tmp"; }
    std::string Date() const { return Folder() + "/7z.inf"; }
    int32_t Run() { return InstallQEL(ArchiveUrl()); }
    // A request as the server read it: its method, its path and every header but the host, whose
    // port changes, by name.
    static std::string Asked(const Request& r) {
        std::string text = r.method + " " + r.path;
        for (const auto& [name, value] : r.headers)
            if (name != "host") text += "\n" + name + ": " + value;
        return text;
    }
    // The extractor asked for afresh, or from byte `from` on of the copy dated `date`.
    static std::string Asking(const std::string& date = "", int64_t from = 0) {
        Request r{"GET", "/download/7z.exe",
                  {{"accept", "*/*"},
                   {"cache-control", "no-cache"},
                   {"pragma", "no-cache"},
                   {"user-agent", "Mozilla/4.0 (compatible; MSIE 4.01; Windows 98)"}}};
        if (!date.empty()) {
            r.headers["range"] = "bytes=" + std::to_string(from) + "-";
            r.headers["if-range"] = date;
        }
        return Asked(r);
    }
    // The extractor's requests from the `before`th on, each whole.
    std::vector<std::string> AskedSince(size_t before) const {
        std::vector<std::string> asked;
        const auto requests = server_->RequestsFor("/download/7z.exe");
        for (size_t i = before; i < requests.size(); ++i) asked.push_back(Asked(requests[i]));
        return asked;
    }
};

TEST(TransferText, ShowsAmountsRateAndTime) {
    EXPECT_EQ(qellaunch::TransferText(1234567, 5000000, 150, 12345),
              "Transfert en cours...\r\nTéléchargés : 1234 KOctets\r\nRestants    : 3765 KOctets\r\n 150 kOctets/s "
              "\r\nTemps écoulé:12.3 secondes");
}

TEST_F(DownloadTest, CompleteFileIsRenamedAndItsDateFileDeleted) {
    int32_t result = 0;
    std::vector<std::string> sessions, urls;
    const auto reads =
        ReadsAsked([&] { sessions = SessionsOpened([&] { urls = UrlsOpened([&] { result = Run(); }); }); });
    EXPECT_EQ(result, 3);
    // Fetched afresh, never from a cache, and its redirects left to the launcher.
    EXPECT_EQ(urls, (std::vector<std::string>{server_->Url("/download/7z.exe") + " flags 0x80200100",
                                              server_->Url("/download/7z.dll") + " flags 0x80200100"}));
    // Blocks of 4096 bytes: at least one read a block, and the one that finds the end.
    EXPECT_GT(reads.size(), extractor_.size() / 4096);
    EXPECT_EQ(reads, std::vector<std::string>(reads.size(), "4096"));
    // One session a request, each with the system's own proxy settings.
    EXPECT_EQ(sessions, std::vector<std::string>(server_->Requests().size(),
                                                 "Mozilla/4.0 (compatible; MSIE 4.01; Windows 98) access 0 proxy "
                                                 "<null> bypass <null> flags 0"));
    EXPECT_EQ(ReadFile(Target()), extractor_);
    EXPECT_FALSE(Exists(Temp()));
    EXPECT_FALSE(Exists(Date()));
    EXPECT_EQ(AskedSince(0), std::vector<std::string>{Asking()});
    EXPECT_EQ(page_->CallLong(9), -3);  // GetInstallProgress: the error, negated
    EXPECT_FALSE(Lines("debug", "qelLaunch: m_totalSize=2656").empty());
    // An empty folder where the file goes is taken away for it.
    DeleteFileA(Target().c_str());
    ASSERT_TRUE(std::filesystem::create_directory(Target()));
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Target()), extractor_);
}

TEST_F(DownloadTest, ErrorStatusIsAFailureAndNothingIsKept) {
    std::vector<std::string> said;
    for (int status : {404, 500}) {
        Script s = Extractor();
        s.status = status;
        server_->Serve("/download/7z.exe", s);
        // What a page left in the transfer's properties is not this transfer's.
        for (const DISPID prop : {1, 2, 3})
            ASSERT_EQ(page_->Call(prop, {Page::Long(10 + prop)}, nullptr, DISPATCH_PROPERTYPUT), S_OK);
        // An extractor left from before goes too: only a file that has just matched its digest may stay.
        WriteFile(Target(), "an extractor from an earlier installation");
        const long handles = LiveInternetHandles();
        EXPECT_EQ(Run(), 3) << status;
        EXPECT_EQ(LiveInternetHandles(), handles) << status;  // the session and the request closed
        for (const DISPID prop : {1, 2, 3}) EXPECT_EQ(page_->CallLong(prop), 0) << status << "/" << prop;
        said.push_back("qelLaunch: HTTP status " + std::to_string(status) + " for " +
                       server_->Url("/download/7z.exe") + "\n");
        EXPECT_EQ(Lines("debug", "qelLaunch: HTTP status"), said) << status;
        EXPECT_FALSE(Exists(Target())) << status;
        // The installation stops at the extractor: nothing after it is asked for or made.
        EXPECT_TRUE(server_->RequestsFor("/download/7z.dll").empty()) << status;
        EXPECT_FALSE(Exists(Folder() + "/Formats")) << status;
    }
    // The failed download ends the fetch: there is nothing to check against the digest.
    EXPECT_TRUE(Lines("debug", "qelLaunch: 7z.exe does not match").empty());
}

TEST_F(DownloadTest, FileNotMatchingItsPinnedDigestIsRemoved) {
    Script s = Extractor();
    s.body[100] ^= 1;
    server_->Serve("/download/7z.exe", s);
    EXPECT_EQ(Run(), 3);
    EXPECT_FALSE(Exists(Target()));
    SetString("software\\hestrand\\qelLaunch", "sha256:7z.exe", "");
    server_->Serve("/download/7z.exe", Extractor());
    EXPECT_EQ(Run(), 3);  // no digest: never kept
    EXPECT_FALSE(Exists(Target()));
    EXPECT_EQ(Lines("debug", "qelLaunch: 7z.exe does not match its pinned digest").size(), 2u);
    // The installation stops at the extractor.
    EXPECT_TRUE(server_->RequestsFor("/download/7z.dll").empty());
    EXPECT_FALSE(Exists(Folder() + "/Formats"));
}

// The pinned digest is read with room for 79 characters, and taken without its blanks and in
// either case: a longer value is no digest, and the file is not kept.
TEST_F(DownloadTest, PinnedDigestIsReadTrimmedInEitherCaseUpToItsRoom) {
    std::string upper = Digest(extractor_);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const size_t length : {79u, 80u}) {
        const std::string value = " " + upper + std::string(length - upper.size() - 1, ' ');
        ASSERT_EQ(value.size(), length);
        SetString("software\\hestrand\\qelLaunch", "sha256:7z.exe", value);
        DeleteFileA(Target().c_str());
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(Run(), 3) << length;
        const bool kept = length < 80;
        EXPECT_EQ(Exists(Target()), kept) << length;
        if (kept) {
            EXPECT_TRUE(ReadFile(Target()) == extractor_);
        }
        EXPECT_EQ(Lines("debug", "qelLaunch: 7z.exe does not match its pinned digest").size(), kept ? 0u : 1u)
            << length;
    }
}

TEST_F(DownloadTest, InterruptedTransferResumesWhereTheDataEnded) {
    Script broken = Extractor(), short_ = Extractor();
    broken.cutAfter = short_.cutAfter = static_cast<int64_t>(extractor_.size() * 6 / 10);
    // Ends its coding cleanly short of the length it announced: as much an interruption.
    short_.chunked = true;
    for (const Script& s : {broken, short_}) {
        const char* name = s.chunked ? "ended short" : "broken off";
        DeleteFileA(Target().c_str());
        qelwin32::ClearRecorded("messagebox");
        server_->Serve("/download/7z.exe", s);
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        std::vector<std::string> texts;
        std::vector<UINT> types;
        std::vector<HWND> owners;
        qelwin32::SetMessageBoxHandler([&](HWND owner, const std::string& text, const std::string&, UINT type) {
            owners.push_back(owner);
            // The dialog shows the amounts reached so far.
            char buffer[512] = {};
            GetWindowTextA(GetDlgItem(FindWindowA("QelLaunchProgress", nullptr), 202), buffer, sizeof buffer);
            texts.push_back(buffer);
            types.push_back(type);
            return text.rfind("Le transfert a été interrompu", 0) == 0 ? IDOK : IDNO;
        });
        EXPECT_EQ(Run(), 3) << name;
        EXPECT_TRUE(ReadFile(Target()) == extractor_) << name;
        EXPECT_EQ(AskedSince(before), (std::vector<std::string>{Asking(), Asking(s.lastModified, s.cutAfter)}))
            << name;
        EXPECT_EQ(Lines("messagebox", "Transfert interrompu|").size(), 1u) << name;
        ASSERT_EQ(texts.size(), 1u) << name;
        EXPECT_NE(texts[0].find("Téléchargés : 15"), std::string::npos) << name << ": " << texts[0];
        // A notice in front of the control's window: the transfer goes on whatever the answer.
        EXPECT_EQ(types, (std::vector<UINT>{MB_OK})) << name;
        EXPECT_EQ(owners, (std::vector<HWND>{page_->ControlWindow()})) << name;
    }
}

// A file that cannot grow past a point (a full disk, a size limit) breaks the transfer off there,
// even where no length tells the data is short: what was written stays for a later attempt.
TEST_F(DownloadTest, DataThatCannotBeWrittenIsAnInterruptionEvenWithoutALength) {
    Script s = Extractor();
    s.sendLength = false;
    s.chunk = 4096;  // a block at each read, so that the limit falls between two
    s.pauseMs = 10;
    server_->Serve("/download/7z.exe", s);
    constexpr rlim_t kLimit = 64 * 4096;
    if (!FileSizeLimit::Possible(kLimit)) GTEST_SKIP() << "files already limited";
    int32_t result = 0;
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.Set());
        result = Run();
    }
    EXPECT_EQ(result, 3);
    EXPECT_FALSE(Exists(Target()));
    EXPECT_TRUE(Lines("debug", "qelLaunch: 7z.exe does not match").empty());  // never taken for the whole
    EXPECT_TRUE(ReadFile(Temp()) == extractor_.substr(0, kLimit));
    EXPECT_EQ(ReadFile(Date()), s.lastModified);
    // Asked once more from where the data ended; that attempt gets no further and ends it.
    EXPECT_EQ(AskedSince(0), (std::vector<std::string>{Asking(), Asking(s.lastModified, kLimit)}));
    EXPECT_EQ(Lines("messagebox"),
              (std::vector<std::string>{"Transfert interrompu|Le transfert a été interrompu.\nLe programme va "
                                        "essayer de reprendre le téléchargement."}));
}

// The block that could not be written is not counted as received: once there is room again, an
// answer that brings a single byte more is progress, and the transfer goes on to the end.
TEST_F(DownloadTest, BlockThatCannotBeWrittenIsNotCountedAsReceived) {
    Script s = Extractor();
    s.chunk = 4096;  // a block at each read, so that the limit falls between two
    s.pauseMs = 10;
    server_->Serve("/download/7z.exe", s);
    constexpr rlim_t kLimit = 64 * 4096;
    if (!FileSizeLimit::Possible(kLimit)) GTEST_SKIP() << "files already limited";
    Script resumed = Extractor();
    resumed.cutAfter = 1;  // the next answer brings one byte, the one after it the rest
    int32_t result = 0;
    int notices = 0;
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.Set());
        qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
            if (notices++ == 0) {
                limit.Lift();  // room again
                server_->Serve("/download/7z.exe", resumed);
            }
            return IDOK;
        });
        result = Run();
        qelwin32::SetMessageBoxHandler(nullptr);
    }
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(ReadFile(Target()) == extractor_);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(AskedSince(0), (std::vector<std::string>{Asking(), Asking(s.lastModified, kLimit),
                                                       Asking(s.lastModified, kLimit + 1)}));
}

TEST_F(DownloadTest, StoredPartIsContinuedWhenTheServerCopyIsUnchanged) {
    // The range answer names its total, or "*" for a total it does not know.
    for (const std::string& total : {std::string(), std::string("*")}) {
        const size_t held = total.empty() ? 40000 : 1;  // a single byte is a part too
        DeleteFileA(Target().c_str());
        WriteFile(Temp(), extractor_.substr(0, held));
        // A date file may end its line as another editor does.
        WriteFile(Date(), Extractor().lastModified + (total.empty() ? "\r\n" : ""));
        Script s = Extractor();
        s.rangeTotal = total;
        server_->Serve("/download/7z.exe", s);
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        EXPECT_EQ(Run(), 3) << total;
        EXPECT_TRUE(ReadFile(Target()) == extractor_) << total;  // the old and the new bytes joined
        EXPECT_EQ(AskedSince(before), std::vector<std::string>{Asking(s.lastModified, held)}) << total;
    }
}

// A range that starts anywhere but at the stored data's end would leave a gap or a repeat in it.
TEST_F(DownloadTest, RangeAnswerFromAnotherStartOrWithAnUnreadableTotalIsRefused) {
    const struct {
        const char* name;
        int64_t skew;
        std::string total;
    } rows[] = {{"starts late", 100, ""}, {"starts early", -100, ""}, {"unreadable total", 0, "x"}};
    for (const auto& row : rows) {
        Script s = Extractor();
        s.skewRange = row.skew;
        s.rangeTotal = row.total;  // "x": neither a number nor "*"
        DeleteFileA(Target().c_str());
        WriteFile(Temp(), extractor_.substr(0, 40000));
        WriteFile(Date(), Extractor().lastModified);
        qelwin32::ClearRecorded("debug");
        qelwin32::ClearRecorded("messagebox");
        server_->Serve("/download/7z.exe", s);
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        EXPECT_EQ(Run(), 3) << row.name;
        EXPECT_FALSE(Exists(Target())) << row.name;
        EXPECT_EQ(ReadFile(Temp()), extractor_.substr(0, 40000)) << row.name;  // nothing appended
        EXPECT_EQ(ReadFile(Date()), s.lastModified) << row.name;                // the part still names its copy
        EXPECT_EQ(AskedSince(before), std::vector<std::string>{Asking(s.lastModified, 40000)})
            << row.name;  // not asked again
        EXPECT_EQ(Lines("debug", "qelLaunch: range answer"),
                  (std::vector<std::string>{"qelLaunch: range answer does not match the stored data\n"}))
            << row.name;
        EXPECT_TRUE(Lines("debug", "qelLaunch: m_totalSize=").empty()) << row.name;
        EXPECT_TRUE(Lines("messagebox").empty()) << row.name;  // no interruption to report
    }
}

TEST_F(DownloadTest, ChangedServerCopyIsFetchedWholeAndTheDateRefreshed) {
    WriteFile(Temp(), std::string(40000, 'x'));  // data of an older copy
    WriteFile(Date(), "Mon, 01 Jun 2026 10:00:00 GMT");
    Script s = Extractor();
    s.cutAfter = 100000;  // the first answer breaks off: the date file must name the new copy by then
    server_->Serve("/download/7z.exe", s);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Target()), extractor_);
    EXPECT_EQ(AskedSince(0), (std::vector<std::string>{Asking("Mon, 01 Jun 2026 10:00:00 GMT", 40000),
                                                       Asking(s.lastModified, 100000)}));
}

TEST_F(DownloadTest, RangeAnswerForAChangedCopyStartsOverFromZero) {
    // A server that answers the range whatever If-Range names: the answer's own date decides.
    for (const std::string& served : {std::string("Tue, 02 Dec 2026 10:00:00 GMT"), std::string()}) {
        WriteFile(Temp(), std::string(40000, 'x'));  // data of an older copy
        WriteFile(Date(), "Mon, 01 Jun 2026 10:00:00 GMT");
        Script s = Extractor();
        s.honourIfRange = false;
        s.lastModified = served;
        server_->Serve("/download/7z.exe", s);
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        qelwin32::ClearRecorded("messagebox");
        EXPECT_EQ(Run(), 3) << served;
        EXPECT_TRUE(ReadFile(Target()) == extractor_) << served;  // not the old head with the new tail
        EXPECT_EQ(AskedSince(before),
                  (std::vector<std::string>{Asking("Mon, 01 Jun 2026 10:00:00 GMT", 40000), Asking()}))
            << served;  // then from byte 0
        EXPECT_TRUE(Lines("messagebox").empty()) << served;  // no interruption to report
        EXPECT_FALSE(Exists(Date()));
    }
}

TEST_F(DownloadTest, ChangedCopyWhoseOldDataCannotBeDeletedStopsTheTransfer) {
    WriteFile(Temp(), std::string(40000, 'x'));
    WriteFile(Date(), "Mon, 01 Jun 2026 10:00:00 GMT");
    Script s = Extractor();
    s.honourIfRange = false;
    server_->Serve("/download/7z.exe", s);
    const size_t before = server_->RequestsFor("/download/7z.exe").size();
    KeepFile(Temp());
    EXPECT_EQ(Run(), 3);
    KeepFile("");
    // Asked once: the old copy's data is never joined to nor asked again.
    EXPECT_EQ(AskedSince(before), std::vector<std::string>{Asking("Mon, 01 Jun 2026 10:00:00 GMT", 40000)});
    EXPECT_EQ(ReadFile(Temp()), std::string(40000, 'x'));
    EXPECT_FALSE(Exists(Target()));
}

TEST_F(DownloadTest, FolderWhereTheDateOrTheDataGoesStopsTheTransfer) {
    struct Row {
        const char* name;
        bool atDate;  // else at the partial data, beside a date the server's copy still has
    };
    for (const Row& row : {Row{"date", true}, Row{"data", false}}) {
        const std::string folder = row.atDate ? Date() : Temp();
        std::filesystem::remove_all(Date());
        std::filesystem::remove_all(Temp());
        WriteFile(folder + "/occupied", "a folder stands where the file goes");
        if (!row.atDate) WriteFile(Date(), Extractor().lastModified);
        qelwin32::ClearRecorded("debug");
        qelwin32::ClearRecorded("messagebox");
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        EXPECT_EQ(Run(), 3) << row.name;
        // A folder holds no part of the file: there is nothing to resume.
        EXPECT_EQ(AskedSince(before), std::vector<std::string>{Asking()}) << row.name;
        EXPECT_TRUE(Exists(folder + "/occupied")) << row.name;
        EXPECT_FALSE(Exists(Target())) << row.name;
        EXPECT_TRUE(Lines("messagebox").empty()) << row.name;
        if (row.atDate) {
            // No byte is kept for a copy it cannot name.
            EXPECT_FALSE(Exists(Temp())) << row.name;
            EXPECT_TRUE(Lines("debug", "qelLaunch: m_totalSize=").empty()) << row.name;
        }
    }
}

TEST_F(DownloadTest, RangeAnswerWithoutALengthThatEndsEarlyIsAskedForAgain) {
    WriteFile(Temp(), extractor_.substr(0, 40000));
    WriteFile(Date(), Extractor().lastModified);
    Script s = Extractor();
    s.sendLength = false;  // the total comes with the range alone
    s.cutAfter = 100000;
    server_->Serve("/download/7z.exe", s);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Target()), extractor_);
    EXPECT_EQ(AskedSince(0),
              (std::vector<std::string>{Asking(s.lastModified, 40000), Asking(s.lastModified, 140000)}));
    EXPECT_EQ(Lines("messagebox", "Transfert interrompu|").size(), 1u);
}

TEST_F(DownloadTest, WithoutAnyValidatorTheTransferStartsAgain) {
    WriteFile(Temp(), extractor_.substr(0, 40000));  // no date file
    Script s = Extractor();
    s.lastModified.clear();
    server_->Serve("/download/7z.exe", s);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Target()), extractor_);
    EXPECT_EQ(AskedSince(0), std::vector<std::string>{Asking()});
}

// A header longer than its buffer reads as absent: a date of more than 259 characters names no
// copy to resume, a length of more than 31 (leading zeros) leaves the size unknown.
TEST_F(DownloadTest, DateAndLengthAreReadUpToTheirLongestValues) {
    struct Row {
        const char* name;
        std::string date;
        size_t lengthWidth;
        bool resumed;
        bool sized;  // the first answer's size is known
    };
    const std::string date = Extractor().lastModified;
    const Row rows[] = {{"date of 259", std::string(259, 'd'), 0, true, true},
                        {"date of 260", std::string(260, 'd'), 0, false, true},
                        {"length of 31", date, 31, true, true},
                        {"length of 32", date, 32, true, false}};
    for (const Row& row : rows) {
        Script s = Extractor();
        s.lastModified = row.date;
        s.lengthWidth = row.lengthWidth;
        s.cutAfter = 100000;
        server_->Serve("/download/7z.exe", s);
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(Run(), 3) << row.name;
        EXPECT_TRUE(ReadFile(Target()) == extractor_) << row.name;
        EXPECT_EQ(AskedSince(before),
                  (std::vector<std::string>{Asking(), row.resumed ? Asking(row.date, 100000) : Asking()}))
            << row.name;
        const auto totals = Lines("debug", "qelLaunch: m_totalSize=");
        ASSERT_FALSE(totals.empty()) << row.name;
        EXPECT_EQ(totals[0], "qelLaunch: m_totalSize=" + std::to_string(row.sized ? extractor_.size() / 1000 : 0) + "\n")
            << row.name;
    }
}

TEST_F(DownloadTest, ServerIgnoringRangeRestartsFromTheStart) {
    const std::string served = root_ + "/served";
    WriteFile(served + "/download/7z.exe", extractor_);
    WriteFile(served + "/download/7z.dll", "format library");  // then Python's server has them all
    WriteFile(served + "/download/LZMA.dll", "lzma codec");
    PythonHttpServer python(served);
    SetString("software\\hestrand\\qelLaunch", "DownloadServer", python.Origin());  // the launcher adds the '/'
    WriteFile(Temp(), std::string(40000, 'x'));
    WriteFile(Date(), "Mon, 01 Jun 2026 10:00:00 GMT");
    EXPECT_EQ(Run(), 3);  // Branch.dll is not there
    EXPECT_EQ(ReadFile(Target()), extractor_);
    EXPECT_EQ(ReadFile(Folder() + "/Codecs/LZMA.dll"), "lzma codec");
}

TEST_F(DownloadTest, ServerThatSendsNothingEndsTheDownload) {
    Script s = Extractor();
    s.cutAfter = 0;
    s.cuts = -1;  // every answer breaks off before its first byte
    server_->Serve("/download/7z.exe", s);
    // From the start, or from a stored part: the end of what is held counts as reached.
    for (const bool stored : {false, true}) {
        if (stored) {
            WriteFile(Temp(), extractor_.substr(0, 40000));
            WriteFile(Date(), Extractor().lastModified);
        }
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        qelwin32::ClearRecorded("messagebox");
        EXPECT_EQ(Run(), 3) << stored;
        EXPECT_EQ(AskedSince(before),
                  std::vector<std::string>{stored ? Asking(Extractor().lastModified, 40000) : Asking()})
            << stored;
        EXPECT_TRUE(Lines("messagebox").empty()) << stored;
        EXPECT_FALSE(Exists(Target())) << stored;
        if (stored) {
            EXPECT_EQ(ReadFile(Temp()), extractor_.substr(0, 40000));
        }
    }
}

TEST_F(DownloadTest, ServerThatRestartsAndBreaksOffAtTheSameByteEndsTheDownload) {
    Script s = Extractor();
    s.honourRange = false;
    s.cutAfter = static_cast<int64_t>(extractor_.size() / 2);
    s.cuts = -1;  // every answer starts again from 0 and breaks off at the same byte
    server_->Serve("/download/7z.exe", s);
    int boxes = 0;
    qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
        if (++boxes == 3) server_->Serve("/download/7z.exe", Extractor());  // lets a looping download end
        return IDOK;
    });
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(boxes, 1);  // the second attempt got no further than the first
    EXPECT_EQ(AskedSince(0), (std::vector<std::string>{Asking(), Asking(s.lastModified, s.cutAfter)}));
    EXPECT_FALSE(Exists(Target()));
}

TEST_F(DownloadTest, WithoutLengthTheCleanEndIsComplete) {
    Script s = Extractor();
    s.sendLength = false;
    server_->Serve("/download/7z.exe", s);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Target()), extractor_);
}

TEST_F(DownloadTest, RedirectIsFollowed) {
    for (int status : {301, 302, 303, 307, 308}) {
        Script r;
        r.redirectTo = "/elsewhere/7z.exe";
        r.redirectStatus = status;
        server_->Serve("/download/7z.exe", r);
        server_->Serve("/elsewhere/7z.exe", Extractor());
        DeleteFileA(Target().c_str());
        EXPECT_EQ(Run(), 3) << status;
        EXPECT_EQ(ReadFile(Target()), extractor_) << status;
    }
}

TEST_F(DownloadTest, RedirectsAreBoundedAndStayOnTheWeb) {
    const long handles = LiveInternetHandles();
    Script loop;
    loop.redirectTo = "/download/7z.exe";
    server_->Serve("/download/7z.exe", loop);
    EXPECT_EQ(Run(), 3);
    EXPECT_LE(server_->RequestsFor("/download/7z.exe").size(), 6u);
    // Every hop's answer and the session are closed, after too many hops as after a refused one.
    EXPECT_EQ(LiveInternetHandles(), handles);
    Script away;
    away.redirectTo = "file:///etc/passwd";
    server_->Serve("/download/7z.exe", away);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(LiveInternetHandles(), handles);
    EXPECT_FALSE(Exists(Target()));
    // Neither the download server's origin nor an allowed one: never asked.
    TestHttpServer other;
    other.Serve("/download/7z.exe", Extractor());
    away.redirectTo = other.Url("/download/7z.exe");
    server_->Serve("/download/7z.exe", away);
    EXPECT_EQ(Run(), 3);
    EXPECT_FALSE(Exists(Target()));
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_EQ(Lines("debug", "qelLaunch: address refused"),
              (std::vector<std::string>{"qelLaunch: address refused: file:///etc/passwd\n",
                                        "qelLaunch: address refused: " + other.Url("/download/7z.exe") + "\n"}));
    // A redirect too many or a refused address ends the fetch there: no answer's status is read.
    EXPECT_TRUE(Lines("debug", "qelLaunch: HTTP status").empty());
    // The scheme's own port, written out or left out, names one origin; another port does not,
    // nor another host of the same scheme.
    for (const auto& [listed, asked, refused] :
         {std::tuple{"http://127.0.0.1:80", "http://127.0.0.1/download/7z.exe", false},
          std::tuple{"http://127.0.0.1", "http://127.0.0.1:80/download/7z.exe", false},
          std::tuple{"http://127.0.0.1", "http://127.0.0.1:81/download/7z.exe", true},
          std::tuple{"https://127.0.0.1:443", "https://localhost/download/7z.exe", true}}) {
        SetString("software\\hestrand\\qelLaunch", "AllowedOrigins", server_->Origin() + " " + listed);
        away.redirectTo = asked;
        server_->Serve("/download/7z.exe", away);
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(Run(), 3) << asked;
        EXPECT_EQ(Lines("debug", "qelLaunch: address refused"),
                  refused ? std::vector<std::string>{std::string("qelLaunch: address refused: ") + asked + "\n"}
                          : std::vector<std::string>{})
            << listed << " " << asked;
    }
}

TEST_F(DownloadTest, CancelAsksWhetherToKeepThePartialData) {
    Script s = Extractor();
    s.chunk = 65536;
    s.pauseMs = 20;
    struct Sent {
        UINT msg;
        WPARAM wp;
    };
    struct Row {
        const char* name;
        std::vector<Sent> sent;
        int answer;  // 0: the download is not stopped
    };
    const Row rows[] = {
        {"Cancel button", {{WM_COMMAND, IDCANCEL}}, IDNO},
        {"Escape", {{WM_KEYDOWN, 0x1B}}, IDYES},
        {"closed", {{WM_CLOSE, 0}}, IDNO},
        // Another command (one numbered as the Escape key among them) and the keys beside Escape.
        {"neither", {{WM_COMMAND, IDOK}, {WM_COMMAND, 0x1B}, {WM_KEYDOWN, 0x1A}, {WM_KEYDOWN, 0x1C}}, 0},
    };
    for (const Row& row : rows) {
        server_->Serve("/download/7z.exe", s);
        qelwin32::ClearRecorded("messagebox");
        // Sent to the dialog from outside once a third of the file is in: each one it handles
        // answers 0.
        std::atomic<bool> stop{false};
        std::vector<LRESULT> answers;
        // Once the dialog has taken the stop, not one more block comes in.
        int32_t atStop = -1, atQuestion = -2;
        std::thread clicker([&] {
            for (int i = 0; i < 2000 && !stop; ++i) {
                HWND dialog = FindWindowA("QelLaunchProgress", nullptr);
                std::error_code ec;
                if (dialog && std::filesystem::file_size(Temp(), ec) > extractor_.size() / 3 && !ec) {
                    for (const Sent& p : row.sent) answers.push_back(SendMessageA(dialog, p.msg, p.wp, 0));
                    atStop = page_->CallLong(3);  // transferedSize
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        UINT type = 0;
        HWND owner = nullptr;
        qelwin32::SetMessageBoxHandler([&](HWND in, const std::string&, const std::string&, UINT asked) {
            atQuestion = page_->CallLong(3);
            type = asked;
            owner = in;
            return row.answer;
        });
        EXPECT_EQ(Run(), 3) << row.name;
        stop = true;
        clicker.join();
        EXPECT_EQ(answers, std::vector<LRESULT>(row.sent.size(), 0)) << row.name;
        if (row.answer) {
            EXPECT_EQ(atQuestion, atStop) << row.name;
            EXPECT_EQ(type, static_cast<UINT>(MB_YESNO)) << row.name;
            EXPECT_EQ(owner, page_->ControlWindow()) << row.name;  // in front of the control, not the dialog
        }
        EXPECT_EQ(Lines("messagebox", "Arrêt du transfert|Le transfert n'est pas terminé.").size(), row.answer ? 1u : 0u)
            << row.name;
        EXPECT_EQ(Lines("messagebox").size(), row.answer ? 1u : 0u) << row.name;
        if (row.answer) {
            EXPECT_FALSE(Exists(Target())) << row.name;
            EXPECT_EQ(Exists(Temp()), row.answer == IDNO) << row.name;
        } else {
            EXPECT_TRUE(ReadFile(Target()) == extractor_) << row.name;
            EXPECT_FALSE(Exists(Temp())) << row.name;
        }
    }
}

TEST_F(DownloadTest, TargetThatCannotBeReplacedFailsTheDownload) {
    WriteFile(Target() + "/occupied", "a folder stands where the file goes");
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Temp()), extractor_);  // the data stays for a later attempt
    EXPECT_EQ(ReadFile(Date()), Extractor().lastModified);  // with the copy it belongs to
    EXPECT_TRUE(Exists(Target() + "/occupied"));
}

// A target must fit the system's path buffer with its terminator: one of MAX_PATH characters is
// refused before anything is asked for or written.
TEST_F(DownloadTest, TargetPathMustBeShorterThanMaxPath) {
    const std::string below = "/Hestrand/Tirnel/7z.exe";
    for (const size_t length : {size_t{MAX_PATH - 1}, size_t{MAX_PATH}}) {
        programs_ = root_ + "/" + std::string(length - below.size() - root_.size() - 1, 'p');
        std::filesystem::create_directories(programs_);
        qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, programs_);
        ASSERT_EQ(Target().size(), length);
        const bool fits = length < MAX_PATH;
        const size_t before = server_->RequestsFor("/download/7z.exe").size();
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(Run(), 3) << length;
        EXPECT_EQ(AskedSince(before), fits ? std::vector<std::string>{Asking()} : std::vector<std::string>{})
            << length;
        if (fits) {
            EXPECT_EQ(ReadFile(Target()), extractor_) << length;
        } else {
            EXPECT_FALSE(Exists(Target())) << length;
            EXPECT_FALSE(Exists(Temp())) << length;
            EXPECT_FALSE(Exists(Date())) << length;
            EXPECT_TRUE(Lines("debug", "qelLaunch: m_totalSize=").empty()) << length;
        }
        EXPECT_TRUE(Lines("messagebox").empty()) << length;
    }
}

TEST_F(DownloadTest, KeptPartialDataIsResumedByALaterInstallation) {
    WriteFile(Temp(), extractor_.substr(0, 123456));
    WriteFile(Date(), Extractor().lastModified);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(AskedSince(0), std::vector<std::string>{Asking(Extractor().lastModified, 123456)});
    // The cancel request of an earlier download does not stop this one.
    EXPECT_EQ(ReadFile(Target()), extractor_);
}

// A clock that moves a second at every reading: any transfer is slow by it.
DWORD SlowClock() {
    static std::atomic<DWORD> t{1};
    return t += 1000;
}

// A clock that stands at `T`: the first 100,000 bytes come at 100,000 / T kilobytes a second.
template <DWORD T>
DWORD StillClock() {
    return T;
}

// The progress bar's colour, read back.
constexpr UINT kGetBarColor = 0x040F;

TEST_F(DownloadTest, ProgressBarAndLightsFollowTheTransfer) {
    Script s;
    s.body = extractor_.substr(0, 250000);
    s.cutAfter = 100000;  // an update comes with the last byte of each of the two answers cut short
    s.cuts = 2;
    SetString("software\\hestrand\\qelLaunch", "sha256:7z.exe", Digest(s.body));
    struct Row {
        const char* name;
        qelwin32::TickSource clock;  // null: the real one
        qelwin32::TickSource later;  // from the first interruption on
        int32_t rate;                // at both updates; -1: whatever the clock gives
        const char* secondElapsed = nullptr;  // the seconds shown at the second update, where the clock stands
    };
    // A still clock at T, then at 2T: the second update's rate counts from the first update.
    const Row rows[] = {{"loopback", nullptr, nullptr, -1},
                        {"slow", SlowClock, SlowClock, -1},
                        {"200", StillClock<500>, StillClock<1000>, 200, "0.5"},
                        {"199", StillClock<501>, StillClock<1002>, 199, "0.5"},
                        {"100", StillClock<1000>, StillClock<2000>, 100, "1.0"},
                        {"99", StillClock<1001>, StillClock<2002>, 99, "1.0"}};
    struct Seen {
        int low = -1, range = -1, pos = -1;
        LRESULT barColor = -1;
        uint32_t lights[3] = {}, above[3] = {}, beside[3] = {}, background = 0;
        uint32_t shown[3] = {};  // as the transfer's own painting left them
        int32_t rate = -1, total = -1, transfered = -1;
        std::string text;
    };
    for (const Row& row : rows) {
        server_->Serve("/download/7z.exe", s);
        std::vector<Seen> seen;
        qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
            Seen now;
            HWND dialog = FindWindowA("QelLaunchProgress", nullptr);
            HWND bar = GetDlgItem(dialog, 201);
            now.low = static_cast<int>(SendMessageA(bar, PBM_GETRANGE, TRUE, 0));
            now.range = static_cast<int>(SendMessageA(bar, PBM_GETRANGE, FALSE, 0));
            now.pos = static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0));
            now.barColor = SendMessageA(bar, kGetBarColor, 0, 0);
            qelwin32::FrameSnapshot left;
            qelwin32::Snapshot(dialog, &left);
            SendMessageA(dialog, WM_PAINT, 0, 0);
            qelwin32::FrameSnapshot snap;
            qelwin32::Snapshot(dialog, &snap);
            for (int i = 0; i < 3; ++i) {
                RECT item{}, whole{};
                GetWindowRect(GetDlgItem(dialog, 209 + i), &item);
                GetWindowRect(dialog, &whole);
                now.shown[i] = left.At(item.left - whole.left + 1, item.top - whole.top + 1);
                now.lights[i] = snap.At(item.left - whole.left + 1, item.top - whole.top + 1);
                now.above[i] = snap.At(item.left - whole.left + 1, item.top - whole.top - 1);
                now.beside[i] = snap.At(item.right - whole.left, item.top - whole.top + 1);
            }
            now.background = snap.At(1, 1);
            now.rate = page_->CallLong(2);  // the property debit
            now.total = page_->CallLong(1);
            now.transfered = page_->CallLong(3);
            char text[512] = {};
            GetWindowTextA(GetDlgItem(dialog, 202), text, sizeof text);
            now.text = text;
            seen.push_back(now);
            qelwin32::SetTickSource(row.later);
            return IDOK;
        });
        qelwin32::SetTickSource(row.clock);
        qelwin32::ClearRecorded("debug");
        const int32_t result = Run();
        qelwin32::SetTickSource(nullptr);
        EXPECT_EQ(result, 3) << row.name;
        ASSERT_EQ(seen.size(), 2u) << row.name;
        // The debug log follows the transfer read by read, up to its whole length.
        const auto steps = Lines("debug", "qelLaunch: m_totalSize=250, m_transferedSize=");
        ASSERT_FALSE(steps.empty()) << row.name;
        EXPECT_EQ(steps.back(), "qelLaunch: m_totalSize=250, m_transferedSize=250\n") << row.name;
        for (int k = 0; k < 2; ++k) {
            const Seen& at = seen[k];
            if (row.rate >= 0) {
                // The clock stands between updates: the time shown is the step from the first reading.
                const char* elapsed = k == 0 ? "0.0" : row.secondElapsed;
                EXPECT_EQ(at.text, "Transfert en cours...\r\nTéléchargés : " + std::to_string(100 * (k + 1)) +
                                       " KOctets\r\nRestants    : " + std::to_string(150 - 100 * k) + " KOctets\r\n " +
                                       std::to_string(row.rate) + " kOctets/s \r\nTemps écoulé:" + elapsed +
                                       " secondes")
                    << row.name << " " << k;
            }
            EXPECT_EQ(at.low, 0) << row.name << " " << k;
            EXPECT_EQ(at.range, 2) << row.name << " " << k;  // 250 units of 1000 bytes, by hundreds
            EXPECT_EQ(at.pos, k + 1) << row.name << " " << k;  // at 100,000 and 200,000 bytes
            EXPECT_EQ(at.barColor, static_cast<LRESULT>(RGB(0, 200, 0))) << row.name << " " << k;
            EXPECT_EQ(at.total, 250) << row.name << " " << k;
            EXPECT_EQ(at.transfered, 100 * (k + 1)) << row.name << " " << k;
            // One light, by the rate of the last update: red below 100, orange to 199, green above.
            const int32_t rate = at.rate;
            ASSERT_GE(rate, 0) << row.name << " " << k;
            if (row.clock == SlowClock) {
                EXPECT_LT(rate, 100) << row.name << " " << k;
            }
            if (row.rate >= 0) {
                EXPECT_EQ(rate, row.rate) << row.name << " " << k;
            }
            const uint32_t expected[3] = {rate < 100 ? 0xFF0000u : 0, rate >= 100 && rate < 200 ? 0xFF8200u : 0,
                                          rate >= 200 ? 0x00FF00u : 0};
            for (int i = 0; i < 3; ++i) {
                const std::string where =
                    std::string(row.name) + " " + std::to_string(k) + " " + std::to_string(209 + i);
                EXPECT_EQ(at.lights[i], expected[i]) << where << " at rate " << rate;
                // A change of light asks for its own repaint, which the transfer's pumping runs.
                EXPECT_EQ(at.shown[i], expected[i]) << where << " at rate " << rate;
                EXPECT_EQ(at.above[i], at.background) << where;  // no light spills over its top
                EXPECT_EQ(at.beside[i], at.background) << where;  // nor past its right edge
            }
        }
    }
}

TEST_F(DownloadTest, ProgressDialogIsShownAndCentredAtEveryAttempt) {
    Script s = Extractor();
    s.cutAfter = static_cast<int64_t>(extractor_.size() * 3 / 10);
    s.cuts = 2;  // two interruptions, then the rest
    server_->Serve("/download/7z.exe", s);
    int screenW = 0, screenH = 0;
    qelwin32::GetScreenSize(&screenW, &screenH);
    struct Seen {
        RECT rect;
        bool visible;
        std::string title, version;
        bool tempOpen = false;
    };
    std::vector<Seen> seen;
    // The dialog's items, in their order: class, text, id, style and place within the dialog.
    struct Item {
        std::string cls, text;
        int id;
        intptr_t style;
        RECT rect;
        bool operator==(const Item& o) const {
            return cls == o.cls && text == o.text && id == o.id && style == o.style && rect.left == o.rect.left &&
                   rect.top == o.rect.top && rect.right == o.rect.right && rect.bottom == o.rect.bottom;
        }
    };
    struct Items {
        HWND dialog;
        intptr_t style;
        std::vector<Item> list;
    } items{};
    qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
        HWND dialog = FindWindowA("QelLaunchProgress", nullptr);
        if (seen.empty()) {
            items.dialog = dialog;
            items.style = GetWindowLongPtrA(dialog, GWL_STYLE);
            EnumChildWindows(
                dialog,
                [](HWND hwnd, LPARAM param) -> BOOL {
                    auto* into = reinterpret_cast<Items*>(param);
                    char cls[64] = {}, text[64] = {};
                    GetClassNameA(hwnd, cls, sizeof cls);
                    if (GetDlgCtrlID(hwnd) != 202) GetWindowTextA(hwnd, text, sizeof text);  // 202: the status
                    RECT r{}, whole{};
                    GetWindowRect(hwnd, &r);
                    GetWindowRect(into->dialog, &whole);
                    into->list.push_back(Item{cls, text, GetDlgCtrlID(hwnd), GetWindowLongPtrA(hwnd, GWL_STYLE),
                                              RECT{r.left - whole.left, r.top - whole.top, r.right - whole.left,
                                                   r.bottom - whole.top}});
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&items));
        }
        Seen now{};
        GetWindowRect(dialog, &now.rect);
        char title[256] = {};
        SendMessageA(dialog, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title));  // as another window asks
        now.title = title;
        // Moved away and hidden, as a user could leave it: the next attempt puts it back.
        SetWindowPos(dialog, nullptr, 3, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        now.visible = ShowWindow(dialog, SW_HIDE) != 0;  // what it was
        GetString("software\\hestrand\\tirnel", "version", &now.version);  // "0" while it installs
        // The partial data is closed while the user is asked.
        std::error_code ec;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
            if (std::filesystem::read_symlink(fd.path(), ec) == Temp()) now.tempOpen = true;
        seen.push_back(now);
        return IDOK;
    });
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(ReadFile(Target()), extractor_);
    ASSERT_EQ(seen.size(), 2u);
    // The template's dialog units, at 3/2 across and 13/8 down.
    const intptr_t shown = WS_CHILD | WS_VISIBLE;
    const std::vector<Item> template_ = {
        {"BUTTON", "Cancel", IDCANCEL, shown, {201, 6, 276, 28}},
        {"msctls_progress32", "", 201, shown, {10, 89, 275, 102}},
        {"EDIT", "", 202, shown, {10, 6, 190, 84}},
        {"STATIC", ">2000kbps", 0, shown, {202, 32, 256, 45}},
        {"STATIC", ">1000kbps", 0, shown, {202, 50, 256, 63}},
        {"STATIC", "<1000kbps", 0, shown, {202, 68, 256, 81}},
        {"BUTTON", "", 211, shown, {264, 30, 276, 44}},
        {"BUTTON", "", 210, shown, {264, 48, 276, 62}},
        {"BUTTON", "", 209, shown, {264, 66, 276, 80}},
    };
    EXPECT_EQ(items.style, static_cast<intptr_t>(WS_POPUP));  // a window of its own, shown when it is needed
    ASSERT_EQ(items.list.size(), template_.size());
    for (size_t i = 0; i < template_.size(); ++i) {
        const Item& a = items.list[i];
        EXPECT_TRUE(a == template_[i]) << i << ": " << a.cls << " '" << a.text << "' " << a.id << " style " << std::hex
                                       << a.style << std::dec << " " << a.rect.left << "," << a.rect.top << ","
                                       << a.rect.right << "," << a.rect.bottom;
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const RECT& r = seen[i].rect;
        const int w = r.right - r.left, h = r.bottom - r.top;
        EXPECT_EQ(w, 286) << i;  // 191 by 70 dialog units
        EXPECT_EQ(h, 113) << i;
        EXPECT_EQ(r.left, (screenW - w) / 2) << i;
        EXPECT_EQ(r.top, (screenH - h) / 2) << i;
        EXPECT_TRUE(seen[i].visible) << i;
        EXPECT_EQ(seen[i].version, "0") << i;
        EXPECT_FALSE(seen[i].tempOpen) << i;
        EXPECT_EQ(seen[i].title, "Téléchargement de Tirnel en cours...") << i;
    }
}

}  // namespace
}  // namespace launchertest
