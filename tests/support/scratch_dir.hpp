#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

// A folder of the test's own under the test temporary folder: a name no other process can have
// (mkdtemp), removed with all it holds when the object goes, so that two runs of the suite on one
// machine never meet on the disk.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "fish") {
        std::string tmpl = (std::filesystem::path(::testing::TempDir()) / (prefix + "_XXXXXX")).string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder " + tmpl);
        path_ = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

// The whole content of a file; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A regular file where a folder should be: a data path that cannot be written (tests may run as
// root, which ignores a read-only folder).
inline void BlockWithAFile(const std::filesystem::path& where) {
    std::filesystem::remove_all(where);
    std::ofstream(where) << "not a folder";
}
