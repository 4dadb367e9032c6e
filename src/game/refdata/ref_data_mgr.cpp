#include "game/refdata/ref_data_mgr.hpp"

namespace game::refdata {

engine::Routine RefDataMgr::Init() {
    co_await engine::NextFrame{};
    loaded = true;
}

}  // namespace game::refdata
