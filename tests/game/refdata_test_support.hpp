#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"
#include "game/refdata/ref_table_parser.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

// An engine for table tests. CopyTables makes the design tables come from a private copy of the
// shipped ones, so that a test can change or remove one table file.
class RefDataTest : public EngineTest {
protected:
    void CopyTables() {
        namespace fs = std::filesystem;
        scratch_.emplace("fish_refdata");
        root_ = scratch_->path();
        fs::create_directories(root_ / "refdata");
        fs::path shipped = fs::path(E().resources.root()) / "refdata";
        for (const auto& f : fs::directory_iterator(shipped))
            fs::copy_file(f.path(), root_ / "refdata" / f.path().filename());
        E().resources.SetRoot(root_.string());
    }
    void WriteTable(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "refdata" / (name + ".txt"), std::ios::binary) << text;
    }
    void RemoveTable(const std::string& name) {
        std::filesystem::remove(root_ / "refdata" / (name + ".txt"));
    }

    // Captured lines at a level, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& e : engine_->log.Captured()) {
            if (e.level == level) out.push_back(e.text);
        }
        return out;
    }
    std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
    // Index of the first captured line containing the text, or -1.
    int IndexOf(std::string_view text) const {
        const auto& lines = engine_->log.Captured();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

    template <typename T>
    void Fill(const std::string& text) {
        auto rows = game::refdata::RefTableParser::ParseText(
            game::refdata::RefTableParser::TableName(T::kClassName), text);
        game::refdata::RefTableParser::FillTable<T>(T::Table(), rows);
    }

    std::optional<ScratchDir> scratch_;
    std::filesystem::path root_;
};
