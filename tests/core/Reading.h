// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a data file as the click reads it, for the data file tests of every system: its
// lines, its first line, or the message it fails with; and a folder's list as the window
// shows it, or the message listing it fails with. Paths are taken as UTF-8.
#pragma once

#include "TempDir.h"

#include "core/DataFile.h"
#include "core/DataFolder.h"
#include "core/Error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

using Lines = std::vector<std::string>;

// Every line of an open file, read as the click reads them: into one string.
inline Lines readLines(core::DataFile& file)
{
    Lines lines;
    std::string line;
    while (!file.atEnd()) {
        file.readLine(line);
        lines.push_back(line);
    }
    return lines;
}

inline Lines readAll(const std::string& path)
{
    core::DataFile file;
    file.open(path);
    Lines lines = readLines(file);
    file.close();
    return lines;
}

inline Lines readAll(const std::filesystem::path& path)
{
    return readAll(utf8(path));
}

inline std::string firstLine(core::DataFile& file)
{
    std::string line;
    file.readLine(line);
    return line;
}

inline std::string errorOf(const std::string& path)
{
    try {
        readAll(path);
    } catch (const core::Error& error) {
        return error.what();
    }
    return "(no error)";
}

inline std::string errorOf(const std::filesystem::path& path)
{
    return errorOf(utf8(path));
}

inline std::string errorOf(const char* path)
{
    return errorOf(std::string(path));
}

using Names = std::vector<std::string>;

inline Names shownNames(const core::DataFolder& folder)
{
    Names names;
    for (const core::FileEntry& entry : folder.listFiles())
        names.push_back(entry.displayName);
    return names;
}

inline std::string errorOf(const core::DataFolder& folder)
{
    try {
        folder.listFiles();
    } catch (const core::Error& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace fixture
