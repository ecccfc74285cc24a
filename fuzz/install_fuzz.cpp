// What extraction leaves: the input describes the previous installation and the archive's entries
// (names with "..", absolute paths, drive letters, line breaks, links in and out, a file where a
// folder stands), and a failing move at some point of the switch. The installation's checks run
// as it runs them: the listing, then the links of the extracted tree, then the switch into place.
// A listing taken as safe names nothing outside; a tree whose links are taken as staying inside
// has none that leads out; a switch gives the merged tree or, when it fails, both trees as they were.
#include <sys/stat.h>

#include <map>
#include <vector>

#include "extraction.h"
#include "folders.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

const char* const kNames[] = {"a", "b", "A", "..", ".", "c d", "x\\y", "C:", "x\n..", "\n", "..a", "Path = ..", ""};
const char* const kTargets[] = {"a", "../a", "../../out", "/etc", "b/../a", "..", ".", "a/b/../../..", "x\n.."};

struct Entry {
    enum Kind { kFile, kFolder, kLink } kind = kFile;
    std::string path;  // as the archive names it
    std::string data;  // a file's bytes or a link's target
};

std::vector<Entry> Entries(qelfuzz::Input& in, size_t most) {
    std::vector<Entry> out;
    const size_t count = in.Byte() % (most + 1);
    for (size_t i = 0; i < count && !in.Done(); ++i) {
        Entry e;
        const uint8_t shape = in.Byte();
        e.kind = static_cast<Entry::Kind>(shape % 3);
        if (shape & 4) e.path += (shape & 8) ? "\\" : "/";
        const int parts = 1 + (shape >> 4) % 3;
        for (int p = 0; p < parts; ++p) {
            if (p) e.path += (in.Byte() & 1) ? "\\" : "/";
            e.path += kNames[in.Byte() % std::size(kNames)];
        }
        e.data = e.kind == Entry::kLink ? kTargets[in.Byte() % std::size(kTargets)] : std::to_string(i);
        out.push_back(e);
    }
    return out;
}

// The parts of a name split at either separator, as a reader of the archive may take them.
std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = path.find_first_of("/\\", start);
        parts.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Whether the name leads outside the folder it is extracted to: absolute, a drive, or climbing
// higher than it went down.
bool LeadsOutside(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':')) return true;
    int depth = 0;
    for (const std::string& part : Parts(path)) {
        if (part == "..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
    }
    return false;
}

// Makes the entry below `root` as an extractor on this system would ('/' separates, "." and empty
// parts are dropped, ".." goes up); an entry that a file or another entry stands in the way of is skipped.
void Make(const std::string& root, const Entry& e) {
    std::string path = root;
    size_t start = 0;
    std::vector<std::string> parts;
    while (start <= e.path.size()) {
        size_t end = e.path.find('/', start);
        if (end == std::string::npos) end = e.path.size();
        const std::string part = e.path.substr(start, end - start);
        if (part == "..") {
            QEL_FUZZ_CHECK(!parts.empty());  // never made outside the root
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (parts.empty()) return;
    std::error_code ec;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        path += "/" + parts[i];
        if (!fs::is_directory(fs::symlink_status(path, ec)) && !fs::create_directory(path, ec)) return;
    }
    path += "/" + parts.back();
    if (fs::exists(fs::symlink_status(path, ec))) return;
    switch (e.kind) {
    case Entry::kFile: qelfuzz::WriteFile(path, e.data); break;
    case Entry::kFolder: fs::create_directory(path, ec); break;
    case Entry::kLink: fs::create_symlink(e.data, path, ec); break;
    }
}

// A tree as relative path → "d", "f:<bytes>" or "l:<target>", links never followed.
using Tree = std::map<std::string, std::string>;
Tree Snapshot(const std::string& root) {
    Tree t;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).string();
        const fs::file_status st = it->symlink_status(ec);
        if (fs::is_symlink(st)) t[rel] = "l:" + fs::read_symlink(it->path(), ec).string();
        else if (fs::is_directory(st)) t[rel] = "d";
        else t[rel] = "f:" + qelfuzz::ReadFile(it->path().string());
    }
    return t;
}

bool Below(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The live tree once the staged one is merged in: folders that both hold are merged, any other
// staged entry replaces the live entry of its name with all that was below it.
Tree Merged(Tree live, const Tree& staged) {
    for (const auto& [path, what] : staged) {
        auto it = live.find(path);
        if (it != live.end() && it->second == "d" && what == "d") continue;
        if (it != live.end()) {
            for (auto below = live.begin(); below != live.end();)
                below = Below(below->first, path) ? live.erase(below) : std::next(below);
        }
        live[path] = what;
    }
    return live;
}

bool Inside(const fs::path& resolved, const fs::path& base) {
    const auto rel = resolved.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelfuzz::Input in(data, size);
    const std::string root = qelfuzz::Scratch() + "/install";
    const std::string live = root + "/Tirnel", staging = root + "/Tirnel.staging", backup = root + "/Tirnel.previous";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(live);
    fs::create_directories(staging);

    const std::vector<Entry> previous = Entries(in, 8), archive = Entries(in, 12);
    const int failAt = in.Byte() % 16;  // the move that fails, once; 0: none
    std::string listing;
    for (const Entry& e : archive)
        listing += "Path = " + e.path + "\nFolder = " + (e.kind == Entry::kFolder ? "+" : "-") + "\n\n";
    listing += in.Rest();  // and whatever else an extractor may print

    // The listing: nothing taken as safe may lead outside.
    if (!qellaunch::ArchiveListingIsSafe(listing)) return 0;
    for (const Entry& e : archive) QEL_FUZZ_CHECK(!LeadsOutside(e.path));

    for (const Entry& e : previous) {  // an installed tree holds no ".." names
        const std::vector<std::string> parts = Parts(e.path);
        if (!LeadsOutside(e.path) && std::find(parts.begin(), parts.end(), "..") == parts.end()) Make(live, e);
    }
    for (const Entry& e : archive) Make(staging, e);

    // The links: taken as staying inside, none may lead out.
    if (!qellaunch::TreeLinksStayInside(staging)) return 0;
    const fs::path base = fs::canonical(staging);
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_symlink(ec)) {
            const fs::path target = fs::read_symlink(it->path(), ec);
            QEL_FUZZ_CHECK(!target.is_absolute());
            QEL_FUZZ_CHECK(Inside(fs::weakly_canonical(it->path().parent_path() / target), base));
        }

    // The switch: all or nothing.
    const Tree liveBefore = Snapshot(live), stagedBefore = Snapshot(staging);
    int moves = 0;
    bool failed = false;
    const auto move = [&](const std::string& from, const std::string& to) {
        if (!failed && ++moves == failAt) {
            failed = true;
            return false;
        }
        fs::rename(from, to, ec);
        return !ec;
    };
    const bool switched = qellaunch::SwitchFolderInto(staging, live, backup, move);
    QEL_FUZZ_CHECK(!fs::exists(fs::symlink_status(backup, ec)));
    if (switched) {
        QEL_FUZZ_CHECK(Snapshot(live) == Merged(liveBefore, stagedBefore));
    } else {
        QEL_FUZZ_CHECK(failed);
        QEL_FUZZ_CHECK(Snapshot(live) == liveBefore);
        QEL_FUZZ_CHECK(Snapshot(staging) == stagedBefore);
    }
    return 0;
}
