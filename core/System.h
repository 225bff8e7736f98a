// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The few things the core asks of the operating system: opening an ordinary file for
// reading, listing a folder's ordinary files that are neither hidden nor system files, a
// path as a message shows it, and the system's words for an errno value. One source file a
// system implements them (POSIX, Windows); names are UTF-8 inside the program whatever
// the system stores. Nothing here makes a message or decides what the user sees.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class ByteSource;

// Opens `path` for reading when it names an ordinary file (or a link to one); never
// blocks on a fifo or a device. Null, with the reason in `reason`, when it cannot.
std::unique_ptr<ByteSource> openOrdinaryFile(const std::string& path, std::string& reason);

struct FolderListing {
    std::vector<std::string> names; // the ordinary files, as stored: the names that open them
    std::string reason;             // empty when the folder was listed
    std::string failedEntry;        // the entry that could not be looked at, when that failed
};

// The ordinary files of `folder` (a relative name resolved against the working directory
// now), in no particular order; hidden and system files, folders and everything that is
// not an ordinary file left out.
FolderListing listOrdinaryFiles(const std::string& folder);

// `folder`, and `entry` inside it when given, as the user can find it: a relative name
// under the working directory as it is named now.
std::string pathForMessage(const std::string& folder, std::string_view entry = {});

// The system's own words for errno value `errnum`, in UTF-8, in the language it speaks.
std::string errnoText(int errnum);

} // namespace core
