#pragma once

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/platform/device_info.hpp"
#include "game/refdata/ref_base.hpp"
#include "game/refdata/ref_table.hpp"

namespace game::refdata {

// One row of the text table, and the lookup of every text the screens show. A text is named by its
// English wording: the "Key" column is both the lookup key and the English text, "CN" the Chinese.
class RefLanguage : public RefBase {
public:
    static constexpr const char* kClassName = "RefLanguage";
    using KeyType = std::string;
    using TableType = RefTable<std::string, RefLanguage>;

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "Key"; }

    static TableType& Table() { return TableType::OfCurrentEngine(); }

    // Stores the device's system language and posts LangChange.
    static void SetLanguage(engine::SystemLanguage systemLanguage);
    static engine::SystemLanguage CurLanguage();
    // The text table is in. Before the start-up loads it every lookup gives the key itself.
    static bool Loaded() { return !Table().empty(); }
    // The text to show for a key in the current language; the key itself when the table has no
    // text for it.
    static std::string Get(const std::string& key);
    // Get, with "{0}", "{1}", ... replaced by the values in order. A placeholder without a value,
    // or one that is malformed, stays as written.
    static std::string Format(const std::string& key, const std::vector<std::string>& values);
    template <typename... A>
    static std::string Format(const std::string& key, const A&... values) {
        return Format(key, std::vector<std::string>{engine::ToText(values)...});
    }

    std::string key;
    std::string cn;

protected:
    const char* ClassName() const override { return kClassName; }
};

}  // namespace game::refdata
