#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

// An empty folder under the temp folder for the running test, named after the process and the
// test: CTest runs the cases of a suite side by side.
inline std::filesystem::path freshTestFolder(const std::string& kind) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("marlowin-" + kind + "-" + std::to_string(::getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
