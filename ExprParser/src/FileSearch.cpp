// Recursive file search on the standard library's file system.
#include "ExprParser/ExprParserTools.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ExprParserTools {

bool matchesPattern(const char *name, const char *pattern)
{
    // Iterative wildcard match with one back-tracking point for the last "*".
    const char *starPattern = nullptr;
    const char *starName = nullptr;
    while (*name) {
        if (*pattern == '?' || (*pattern != '*' && *pattern == *name)) {
            ++name;
            ++pattern;
        } else if (*pattern == '*') {
            starPattern = pattern++;
            starName = name;
        } else if (starPattern) {
            pattern = starPattern + 1;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

namespace {

struct Entry
{
    std::string name;
    bool isFolder;   // a real folder, not a link to one
    bool isFile;     // an existing entry that is not a folder, even behind a link
};

std::vector<Entry> listFolder(const std::string &folder)
{
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    if (error)
        return entries;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code statusError;
        const fs::file_status own = it->symlink_status(statusError);
        const fs::file_status target = it->status(statusError);
        Entry entry;
        entry.name = name;
        entry.isFolder = fs::is_directory(own);
        entry.isFile = !fs::is_directory(own) && !fs::is_directory(target)
                       && fs::exists(target);
        entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return entries;
}

void searchDirTree(const std::string &folder, const std::vector<std::string> &patterns,
                   std::vector<std::string> &paths)
{
    const std::vector<Entry> entries = listFolder(folder);
    for (const std::string &pattern : patterns)
        for (const Entry &entry : entries)
            if (entry.isFile && matchesPattern(entry.name.c_str(), pattern.c_str()))
                paths.push_back(folder + entry.name);
    for (const Entry &entry : entries)
        if (entry.isFolder)
            searchDirTree(folder + entry.name + "/", patterns, paths);
}

} // namespace

void findFilesInDirs(const std::vector<std::string> &folders,
                     const std::vector<std::string> &patterns,
                     std::vector<std::string> &paths)
{
    paths.clear();
    for (std::string folder : folders) {
        // An empty name is the current folder, never the root.
        if (folder.empty())
            folder = "./";
        else if (folder.back() != '/' && folder.back() != '\\')
            folder += "/";
        searchDirTree(folder, patterns, paths);
    }
}

} // namespace ExprParserTools
