// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists the data files of one folder: ordinary files (or links to them), hidden and
// system files (a leading dot on POSIX, the attributes on Windows) and everything else
// left out, in natural order; an entry it cannot look at is a failure, never left out
// silently. It only reads the folder; it opens no file and keeps
// nothing but the folder's name.
#pragma once

#include <string>
#include <vector>

namespace core {

struct FileEntry {
    std::string name;        // as stored on disk: the bytes that open the file
    std::string displayName; // UTF-8, as the list shows it
};

class DataFolder {
public:
    // A relative `name` is resolved against the working directory each time the folder is
    // listed, as a data file's relative path is when it is opened.
    explicit DataFolder(std::string name);

    const std::string& name() const { return m_name; }

    // Throws core::Error when the folder is missing, not a folder, unreadable or not
    // searchable, or when an entry cannot be looked at (other than one that has just gone
    // or a link that leads nowhere or in a loop, or on POSIX into a folder this user may
    // not enter).
    std::vector<FileEntry> listFiles() const;

private:
    std::string m_name;
};

} // namespace core
