#pragma once
// Folder work of the installation: erasing that never follows links, and the switch of an
// extracted tree into the live installation, all or nothing.
#include <functional>
#include <string>

namespace qellaunch {

// Empties `folder` (and removes it when asked); a link is removed, never what it points to.
// False when a sub-folder or the folder itself could not be removed.
bool EraseFolder(const std::string& folder, bool removeItself);

// Renames one entry; true on success. The default is the file system's own rename.
using MoveEntry = std::function<bool(const std::string& from, const std::string& to)>;

// Moves every entry of `staging` into `live`, merging the folders both hold. An entry of `live`
// that the staged tree replaces (a file, a folder or a link, whatever the new entry is) is first
// set aside in `backup`, a folder that must not exist yet on the same file system. When any move
// fails, every move made is undone, last first, so that `live` and `staging` are as they were;
// on success the replaced entries go with `backup`. A backup whose undo failed is kept.
bool SwitchFolderInto(const std::string& staging, const std::string& live, const std::string& backup,
                      const MoveEntry& move = {});

}  // namespace qellaunch
