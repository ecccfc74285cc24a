#pragma once
// Each test gets its own registry, program-files folder and answers to message boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qelwin32/com.h"
#include "qelwin32/environment.h"

namespace launchertest {

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A key below `root` (HKEY_LOCAL_MACHINE unless named) with string values, and one read back.
    static void SetString(const std::string& subkey, const std::string& name, const std::string& value,
                          HKEY root = HKEY_LOCAL_MACHINE);
    static void SetBinary(const std::string& subkey, const std::string& name, const std::string& bytes);
    static bool GetString(const std::string& subkey, const std::string& name, std::string* value,
                          HKEY root = HKEY_LOCAL_MACHINE);
    static void CreateKey(const std::string& subkey);
    // Writes a file, making its folders.
    static void WriteFile(const std::string& path, const std::string& content);
    static std::string ReadFile(const std::string& path);
    static bool Exists(const std::string& path);
    // Lines recorded on a channel that start with `prefix`.
    static std::vector<std::string> Lines(const std::string& channel, const std::string& prefix = {});
    // Registry keys `call` opened and left open (it closes them).
    static int KeysLeftOpen(const std::function<void()>& call);

    std::string root_;      // the test's own folder
    std::string programs_;  // the program-files folder
};

// The engine stand-in of a variant, as an installation folder's System folder would hold it.
std::string StandInFolder(const std::string& variant);

// The stand-ins of the system libraries, for a test to make them the system folder.
std::string SystemStandInFolder();
void CopyFile(const std::string& from, const std::string& to);

// Whether the library file at `path` is loaded in this process (asking takes no hold on it).
bool Loaded(const std::string& path);

// A string the layer handed out, as text ("<null>" for none); the string is freed.
std::string Take(BSTR s);

// The page a property frame shows: the dialog among the frame's children (null for none).
HWND PageWindowOf(HWND frame);

// A literal with every character it holds, NULs included.
template <size_t N>
std::string WithNul(const char (&text)[N]) {
    return std::string(text, N - 1);
}

}  // namespace launchertest
