/*
 * Prepares a test that installs through the page: a local server offers the extractor files, and
 * the settings name that server, allow its origin and hold the files' digests. SetUp's order
 * matters, as the settings need the server's port and the page is created once they are in place.
 * A test can then build a tree with EngineTree, pack it with MakeArchive, offer it with
 * ServeArchive and start InstallQEL.
 */
#include "install_fixture.h"

#include <filesystem>

namespace launchertest {

void InstallTest::SetUp() {
    // Comes first because it sets the registry folder that the settings below are written to.
    LauncherTest::SetUp();
    server_ = std::make_unique<TestHttpServer>();
    ASSERT_NE(server_->Port(), 0);
    const std::string settings = "software\\hestrand\\qelLaunch";
    SetString(settings, "DownloadServer", server_->Origin() + "/");
    SetString(settings, "AllowedOrigins", server_->Origin());
    extractor_ = ReadFile(QEL_7ZZ);
    ASSERT_FALSE(extractor_.empty());
    ServeExtractorFiles();
    // Digests come from the same list as the served bytes, so the two agree. Serving other bytes
    // under a name leaves its old digest in place.
    for (const auto& [name, body] : ExtractorFiles())
        SetString(settings, std::string("sha256:") + name, Digest(body));
    page_ = std::make_unique<Page>();
    ASSERT_TRUE(page_->Create());
    page_->Activate();
}

std::vector<std::pair<std::string, std::string>> InstallTest::ExtractorFiles() const {
    return {{"7z.exe", extractor_}, {"7z.dll", "format library"}, {"LZMA.dll", "lzma codec"}, {"Branch.dll", "branch codec"}};
}

// `base` must end in a slash, as it is joined directly: "/" gives "/download/7z.exe".
void InstallTest::ServeExtractorFiles(const std::string& base) {
    for (const auto& [name, body] : ExtractorFiles()) {
        Script s;
        s.body = body;
        server_->Serve(base + "download/" + name, s);
    }
}

void InstallTest::TearDown() {
    // The page goes while its server still runs, and both go before the base class deletes the
    // folders.
    page_.reset();
    server_.reset();
    LauncherTest::TearDown();
}

std::string InstallTest::MakeArchive(const std::string& folder, bool links) {
    static int count = 0;
    const std::string out = root_ + "/archive" + std::to_string(++count) + ".7z";
    std::vector<std::string> args = {"a", "-bd", out, "."};
    // Inserted at position 1 to keep the command "a" first. The switch stores symbolic links as
    // links.
    if (links) args.insert(args.begin() + 1, "-snl");
    HANDLE p = qelwin32::StartProcess(QEL_7ZZ, args, folder);
    EXPECT_NE(p, nullptr);
    if (!p) return out;
    EXPECT_EQ(WaitForSingleObject(p, 60000), WAIT_OBJECT_0);
    // Starts as a failure, so an exit code that can't be read fails the check below.
    DWORD code = 1;
    GetExitCodeProcess(p, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(p);
    return out;
}

std::string InstallTest::EngineTree(const std::string& base, const std::string& version) {
    static int count = 0;
    const std::string tree = root_ + "/engine" + std::to_string(++count);
    WriteFile(tree + "/System/configuration.ini", "[Dir]\r\nBase=" + base + "\r\nData=" + base +
                                                      "\\Worlds\r\n\r\n[update]\r\nTirnelVersion=" + version + "\r\n");
    WriteFile(tree + "/System/tirnel.so", ReadFile(StandInFolder("full") + "/tirnel.so"));
    WriteFile(tree + "/GUI/textures/readme.txt", "Textures\n");
    return tree;
}

void InstallTest::ServeArchive(const std::string& archivePath) {
    Script s;
    s.body = ReadFile(archivePath);
    server_->Serve("/files/tirnel.7z", s);
}

void InstallTest::ServeCutExtractor() {
    Script s;
    s.body = extractor_;
    // `cuts` stays at its default of 1, so the first answer stops after 100000 bytes and a later
    // request can fetch the rest.
    s.cutAfter = 100000;
    server_->Serve("/download/7z.exe", s);
}

void InstallTest::ServeSlowExtractor() {
    Script s;
    s.body = extractor_;
    s.chunk = 16384;
    // 16384 bytes per 10 ms hold the transfer to about 1.6 MB a second at most.
    s.pauseMs = 10;
    server_->Serve("/download/7z.exe", s);
}

std::string InstallTest::Digest(const std::string& bytes) {
    const std::string in = root_ + "/digest.in", out = root_ + "/digest.out";
    WriteFile(in, bytes);
    HANDLE p = qelwin32::StartProcess(
        QEL_PYTHON, {"-c", "import hashlib, sys; print(hashlib.sha256(open(sys.argv[1], 'rb').read()).hexdigest())", in},
        root_, out);
    EXPECT_NE(p, nullptr);
    if (!p) return {};
    EXPECT_EQ(WaitForSingleObject(p, 60000), WAIT_OBJECT_0);
    CloseHandle(p);
    // A SHA-256 digest is 64 hex digits; the cut drops the newline that print adds.
    const std::string digest = ReadFile(out).substr(0, 64);
    EXPECT_EQ(digest.size(), 64u);
    return digest;
}

int32_t InstallTest::InstallQEL(const std::string& url) { return page_->CallLong(7, {Page::Str(url)}); }

}  // namespace launchertest
