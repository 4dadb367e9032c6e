// Every event of the bus with its payload, one entry each, in id order: the first entry is id 1
// and each next one counts up (75 in all). The enumeration GameEvent, the names and the payload
// check all come from here; add an event at the end only, never between, so stored and logged
// numbers keep their meaning. Some names keep their old spelling (SignChane, BattleTimeChang).
//
// No include guard: the includer defines, then undefines,
//   GAME_EVENT(Name, elements...)       one event; after the name, its payload elements in order
//   EVENT_ARG(Type, name)               an element of exactly Type (no int/float/double swaps,
//                                       object pointers by their declared class, not a subclass)
//   EVENT_ARG_EITHER(TypeA, TypeB, name) an element that may be either type; the comment says which
// Types are spelled as seen from namespace game; a type with a comma needs an alias first.
// An event with no elements carries an empty payload.
// An entry marked "never sent" is dispatched by nothing in the game; it stays in its place, so that
// it and every event after it keep their ids.

GAME_EVENT(TimeUpdate)                                   // never sent; kept for its id
GAME_EVENT(LoadingProgress, EVENT_ARG(float, progress))  // 0 up to below 1
GAME_EVENT(SignChane)                                    // never sent; kept for its id
GAME_EVENT(GradeChange, EVENT_ARG(int, levelsGained) EVENT_ARG(int, level))
GAME_EVENT(ExpChange, EVENT_ARG(int, gained) EVENT_ARG(int, exp) EVENT_ARG(int, expForNextLevel))
GAME_EVENT(GoldChange, EVENT_ARG(int, gold))  // after the change
GAME_EVENT(ScoreChange, EVENT_ARG(int, gained) EVENT_ARG(int, score))
GAME_EVENT(RoleChange)                                           // never sent; kept for its id
GAME_EVENT(FollowChange, EVENT_ARG(engine::Transform*, target))  // the own fish; null for none
GAME_EVENT(SignDayChange, EVENT_ARG(int, signedDays))
GAME_EVENT(TryUnLockItem, EVENT_ARG(int, itemId))
GAME_EVENT(UnLockItemSuccess, EVENT_ARG(progression::ItemState, state))  // after unlocking
GAME_EVENT(UseItemChange, EVENT_ARG(int, itemId))
GAME_EVENT(TaskComplete, EVENT_ARG(int, taskId))
GAME_EVENT(TaskValueChange, EVENT_ARG(refdata::TaskType, counter))
GAME_EVENT(CtrlDragBegin)                                               // never sent; kept for its id
GAME_EVENT(CtrlUp)                                                      // never sent; kept for its id
GAME_EVENT(CtrlDrag, EVENT_ARG(engine::ui::PointerEventData, pointer))  // screen position read
GAME_EVENT(CreatePartner)
GAME_EVENT(StartGame)
GAME_EVENT(GameOver)
GAME_EVENT(PlayerDie, EVENT_ARG(arena::BasePlayer*, fish))
GAME_EVENT(EnemyDie, EVENT_ARG(arena::BasePlayer*, fish))
GAME_EVENT(Relive, EVENT_ARG(arena::FishKind, kind))  // always Player
GAME_EVENT(SortScore)
GAME_EVENT(RefreshRank)
GAME_EVENT(Double,
           EVENT_ARG(progression::DoubleType, reward))  // never sent (GoldMgr listens); kept for its id
GAME_EVENT(Collect)
GAME_EVENT(BackMenu)
GAME_EVENT(WaitTimeChange, EVENT_ARG(float, secondsLeft))  // of the 3 s wait
GAME_EVENT(TipTimeChange, EVENT_ARG(float, secondsLeft) EVENT_ARG(arena::TipType, kind))
GAME_EVENT(ReliveTimeChange, EVENT_ARG(float, fractionLeft) EVENT_ARG(float, secondsLeft))
GAME_EVENT(BattleTimeChang, EVENT_ARG(float, secondsLeft))                   // of the 120 s match
GAME_EVENT(ColdSkillTime)                                                    // never sent; kept for its id
GAME_EVENT(ShowNear, EVENT_ARG(std::vector<arena::NearFishInfo>, nearFish))  // at most 6
GAME_EVENT(OverScore, EVENT_ARG(int, score))                                 // of the own fish
GAME_EVENT(BestScoreChange, EVENT_ARG(int, bestScore))
GAME_EVENT(OpenShop)
GAME_EVENT(CloseShop)
GAME_EVENT(CreatePlayer, EVENT_ARG(arena::Player*, player))
GAME_EVENT(SwitchOver)
GAME_EVENT(ChangeCameraSize, EVENT_ARG(int, level))  // fish count / 10
// The effect sits on the transform when attach is true, at the world position when it is false.
GAME_EVENT(CreateParticle, EVENT_ARG(core::ParticleType, type) EVENT_ARG(bool, attach)
                               EVENT_ARG_EITHER(engine::Transform*, engine::Vector3, place))
GAME_EVENT(UserNameChange, EVENT_ARG(std::string, name))
GAME_EVENT(PlayerNameChange, EVENT_ARG(std::string, name))
GAME_EVENT(CtrlDragEnd)                                                 // never sent; kept for its id
GAME_EVENT(CtrlDown, EVENT_ARG(engine::ui::PointerEventData, pointer))  // screen position read
GAME_EVENT(AdClick)
GAME_EVENT(CloseAD)  // never sent; kept for its id
GAME_EVENT(OpenTip)  // never sent; kept for its id
GAME_EVENT(LangChange)
GAME_EVENT(ShowKillTip,
           EVENT_ARG(std::string, victim) EVENT_ARG(std::string, title) EVENT_ARG(int, titleIndex))
GAME_EVENT(KillEnemy, EVENT_ARG(std::string, victim))
GAME_EVENT(EatCountChange, EVENT_ARG(int, eatCount))
GAME_EVENT(KillPlayer, EVENT_ARG(std::string, killer))
GAME_EVENT(StartClick)
GAME_EVENT(Invincible)                   // never sent; kept for its id
GAME_EVENT(Winner)                       // never sent; kept for its id
GAME_EVENT(AddExp, EVENT_ARG(int, exp))  // never sent (GradeMgr listens); kept for its id
GAME_EVENT(AddOverExp, EVENT_ARG(int, score))
GAME_EVENT(CameraSizeValue)  // never sent; kept for its id
GAME_EVENT(ShowSharkNear, EVENT_ARG(std::vector<arena::NearTrapInfo>, nearTraps))
GAME_EVENT(GameModelChange, EVENT_ARG(arena::GameMode, mode))
GAME_EVENT(AddGameHard)
GAME_EVENT(MinusGameHard)
GAME_EVENT(NewModelUnLock)
GAME_EVENT(ModelClick)
GAME_EVENT(TipNewSkin, EVENT_ARG(progression::ShopItem*, item))  // the unlocked skin
GAME_EVENT(CheckTip)
GAME_EVENT(JumpToSkin, EVENT_ARG(ui::ShopItemCell*, cell))  // the target cell
GAME_EVENT(JumpOver)
GAME_EVENT(SkillOver)
GAME_EVENT(SkillReady)
GAME_EVENT(DblClick)
GAME_EVENT(ShopInfoChange)
