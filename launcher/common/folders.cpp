/*
 * Erases folder trees and switches a staged tree into a live one by renaming entries.
 * SwitchFolderInto creates the backup folder and lets Switch::Merge do the moves, each of which is
 * noted in done_. When Merge fails, Undo walks that list backwards. The backup is erased only when
 * nothing in it is needed any more.
 */
#include "folders.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "qelwin32/winapi.h"
#include "util.h"

namespace fs = std::filesystem;

namespace qellaunch {
namespace {

bool Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

// Expects a status from symlink_status; one that had followed the link would make a linked folder
// look real.
bool IsRealFolder(const fs::file_status& status) { return fs::is_directory(status) && !fs::is_symlink(status); }

// One switch attempt and its journal: done_ lists the successful moves in the order they were
// made.
class Switch {
public:
    explicit Switch(const MoveEntry& move) : move_(move ? move : MoveEntry(Rename)) {}

    bool Merge(const fs::path& from, const fs::path& to, const fs::path& aside) {
        // Names first: the entries leave `from` while it is walked.
        std::error_code ec;
        std::vector<fs::path> names;
        for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename());
        if (ec) return false;
        // Sorting makes the order of moves independent of how the file system lists entries.
        std::sort(names.begin(), names.end());
        for (const fs::path& name : names) {
            const fs::path src = from / name, dst = to / name, old = aside / name;
            const fs::file_status dstStatus = fs::symlink_status(dst, ec);
            // Only two real folders are merged, so live entries that staging lacks stay. The
            // emptied source folder stays in staging, where Undo can move entries back into it.
            if (IsRealFolder(fs::symlink_status(src, ec)) && IsRealFolder(dstStatus)) {
                if (!Merge(src, dst, old)) return false;
                continue;
            }
            // The old entry keeps its relative path: live/a/x goes to backup/a/x before
            // staging/a/x takes its place. A dangling link counts as existing here, because its
            // status was read without following it.
            if (fs::exists(dstStatus)) {
                fs::create_directories(aside, ec);
                if (ec || !Move(dst, old)) return false;
            }
            if (!Move(src, dst)) return false;
        }
        return true;
    }

    // Every move undone, last first; false when one could not be.
    bool Undo() {
        // A failed step does not stop the rest, so as much as possible is put back.
        bool all = true;
        for (auto it = done_.rbegin(); it != done_.rend(); ++it)
            if (!move_(it->second, it->first)) {
                DebugLog("qelLaunch: could not move %s back\n", it->second.c_str());
                all = false;
            }
        done_.clear();
        return all;
    }

private:
    bool Move(const fs::path& from, const fs::path& to) {
        if (!move_(from.string(), to.string())) return false;
        done_.emplace_back(from.string(), to.string());
        return true;
    }

    MoveEntry move_;
    std::vector<std::pair<std::string, std::string>> done_;
};

}  // namespace

bool EraseFolder(const std::string& folder, bool removeItself) {
    bool result = true;
    std::error_code ec;
    // A link in the folder's place is the entry to go: what it points to is never emptied.
    if (fs::is_symlink(fs::symlink_status(folder, ec))) return !removeItself || ::unlink(folder.c_str()) == 0;
    fs::directory_iterator it(folder, ec), end;
    // A missing folder counts as erased.
    if (ec) return true;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        const auto status = fs::symlink_status(path, ec);
        if (fs::is_symlink(status)) {
            ::unlink(path.c_str());  // the link goes, never what it points to
            continue;
        }
        if (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY)
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        // The recursive call stands before && so that it still runs after an earlier failure. A
        // file that could not be deleted shows up only when removing its folder fails.
        if (fs::is_directory(status)) result = EraseFolder(path.string(), true) && result;
        else DeleteFileA(path.c_str());
    }
    if (GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (removeItself) result = RemoveDirectoryA(folder.c_str()) && result;
    return result;
}

bool SwitchFolderInto(const std::string& staging, const std::string& live, const std::string& backup,
                      const MoveEntry& move) {
    std::error_code ec;
    // An existing backup is refused, since after a failed undo it may hold the only copy of live
    // entries. Only the last path level is created, so the parent must exist.
    if (fs::exists(fs::symlink_status(backup, ec)) || !fs::create_directory(backup, ec)) return false;
    Switch sw(move);
    if (sw.Merge(staging, live, backup)) {
        EraseFolder(backup, true);
        return true;
    }
    // After an incomplete undo the backup still holds replaced entries and must stay.
    if (sw.Undo()) EraseFolder(backup, true);
    return false;
}

}  // namespace qellaunch
