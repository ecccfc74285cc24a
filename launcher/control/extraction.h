#pragma once
// The installation's checks of what the extractor reports and leaves, and the configuration rewrite.
#include <string>

namespace qellaunch {

// Whether every "Path = " line of the extractor's technical listing names a place inside the
// folder it extracts to (relative, no drive, no ".." part); false when it names none.
bool ArchiveListingIsSafe(const std::string& listing);
// Whether every symbolic link below `root` is relative and resolves inside `root`.
bool TreeLinksStayInside(const std::string& root);
// Replaces every occurrence of `oldText`, found without regard to case, in the file.
bool ReplaceInFile(const std::string& path, const std::string& oldText, const std::string& newText);

}  // namespace qellaunch
