// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Reading.h"
#include "TempDir.h"

#include "core/DataFile.h"
#include "core/DataFolder.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fixture::errorOf;
using fixture::Names;
using fixture::shownNames;

TEST(DataFolder, ListsFilesInNaturalOrder)
{
    fixture::TempDir dir;
    for (const char* name : {"10-ネオン", "2-ヘリウム", "100-x", "1-水素", "26-鉄", "3-リチウム"})
        dir.write(name, "x\r\n");
    EXPECT_EQ(shownNames(core::DataFolder(fixture::utf8(dir.path()))),
              (Names{"1-水素", "2-ヘリウム", "3-リチウム", "10-ネオン", "26-鉄", "100-x"}));
}

TEST(DataFolder, OffersEveryOrdinaryFileWhateverItsName)
{
    fixture::TempDir dir;
    for (const char* name : {"readme.txt", "no-number", "表", "a b"})
        dir.write(name, "");
    const auto readOnly = dir.write("readonly", "x");
    fs::permissions(readOnly, fs::perms::owner_read);
    EXPECT_EQ(shownNames(core::DataFolder(fixture::utf8(dir.path()))),
              (Names{"a b", "no-number", "readme.txt", "readonly", "表"}));
}

TEST(DataFolder, EmptyFolderGivesEmptyList)
{
    fixture::TempDir dir;
    EXPECT_TRUE(core::DataFolder(fixture::utf8(dir.path())).listFiles().empty());
}

TEST(DataFolderErrors, MissingFolderNamesFolderAndReason)
{
    fixture::TempDir dir;
    fixture::WorkingDirectory cwd(dir.path());
    const std::string message = errorOf(core::DataFolder("Valmoren"));
    EXPECT_NE(message.find("データフォルダ「" + fixture::utf8(dir.path() / "Valmoren")
                           + "」を読めません（ファイルまたはフォルダがありません）"),
              std::string::npos)
        << message;
}

TEST(DataFolderErrors, FileInsteadOfFolder)
{
    fixture::TempDir dir;
    dir.write("Valmoren", "not a folder");
    const std::string message = errorOf(core::DataFolder(fixture::utf8(dir.path() / "Valmoren")));
    EXPECT_NE(message.find("Valmoren」を読めません（フォルダではありません）"), std::string::npos) << message;
}

} // namespace
