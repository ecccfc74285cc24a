#pragma once
// An installation set up as a page would meet it: a download server on loopback with the
// extractor (the machine's own 7-Zip program) and its three libraries, their digests pinned
// in the launcher's settings, and a real engine archive built with that program.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "http_server.h"
#include "page.h"
#include "util.h"

namespace launchertest {

class InstallTest : public LauncherTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds an archive of `folder` with the extractor; `links` keeps symbolic links as links.
    std::string MakeArchive(const std::string& folder, bool links = false);
    // A folder holding an engine ready to archive: its configuration, library and splash.
    std::string EngineTree(const std::string& base = "C:\\Program Files\\Hestrand\\Tirnel\\data",
                           const std::string& version = "1.0.3.4");
    void ServeArchive(const std::string& archivePath);
    // The extractor and its three libraries by name, and served below `base` + "download/".
    std::vector<std::pair<std::string, std::string>> ExtractorFiles() const;
    void ServeExtractorFiles(const std::string& base = "/");
    // The extractor, its transfer cut after 100,000 bytes: the installation asks the page
    // whether to go on, and waits there.
    void ServeCutExtractor();
    // The extractor in 16 KiB pieces 10 ms apart: the installation stays under way a while.
    void ServeSlowExtractor();
    // The SHA-256 digest of `bytes` in hex, as a tool other than the launcher gives it.
    std::string Digest(const std::string& bytes);
    int32_t InstallQEL(const std::string& url);
    std::string Folder() const { return programs_ + "/Hestrand/Tirnel"; }
    std::string ArchiveUrl() const { return server_->Url("/files/tirnel.7z"); }

    std::unique_ptr<TestHttpServer> server_;
    std::unique_ptr<Page> page_;
    std::string extractor_;  // the bytes served as the extractor
};

}  // namespace launchertest
