#pragma once
// The registry of everything the party can hit: the ordinary enemies it creates on a lane and the
// boss's hit areas, their drawing order, and the battle's target queries.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

class EnemiesBehaviour final : public engine::Component {
public:
    static constexpr const char* ObjectName = "Enemies";
    static constexpr const char* BossHolderPath = "BossGroup/Default";
    static constexpr const char* PopupRootName = "DamagePopupRoot";
    static constexpr const char* StartLineName = "LineCreate_Start";

    /// The registry on "Enemies"; nullptr while none exists.
    static EnemiesBehaviour* Instance() { return instance_.Get(); }

    /// Appends the object (the boss registers its hit areas so).
    void AddEnemy(engine::Object& enemy);
    /// Empties the list and destroys every child of "Enemies".
    void ClearEnemy();
    /// Builds and registers an ordinary enemy of the monster row status_id on lane lineId (1 to 3), x at
    /// offset (past "LineCreate_Start" and half the body's width when startLine), walking at speed
    /// pixels a second. nullptr, logged, when the row, its resource id or the lane does not resolve.
    engine::Object* CreateEnemyAtLine(int32_t status_id, int32_t lineId, int32_t offset, float speed, bool startLine);

    /// The lists below are new lists in registry order of entries that exist; the objects stay valid
    /// within the frame step.
    std::vector<engine::Object*> getAllAliveList();
    std::vector<engine::Object*> getAllEnemyList();
    /// The registry's own list, dying enemies included; read it within the step, never change it.
    const std::vector<engine::Ref<engine::Object>>& getAllEnemyListInDeath();
    std::vector<engine::Object*> getCreatedEnemyList();
    std::vector<engine::Object*> getEnemyListInLine(int32_t lineNo);
    std::vector<engine::Object*> getEnemyListInLineInDeath(int32_t lineNo);

    /// The foremost (smallest x) and hindmost targetable enemy for the caller, preferring its lane.
    engine::Object* GetMostFrontEnemy(const engine::Object& obj);
    engine::Object* GetMostBackEnemy(const engine::Object& obj);
    /// The enemies of getAllEnemyList closer than r to obj (local x and y); empty when obj is nullptr.
    std::vector<engine::Object*> GetEnemyPurlieus(const engine::Object* obj, float r);
    std::vector<engine::Object*> GetMostFrontEnemyPurlieus(const engine::Object& obj, float r);
    std::vector<engine::Object*> GetMostBackEnemyPurlieus(const engine::Object& obj, float r);
    /// The targetable enemy of the lane with the smallest world x; with checkHp, only a living one.
    engine::Object* GetNearestEnemyInSameLine(int32_t lineNo, bool checkHp);
    /// The same among the enemies changing lanes into lineNo.
    engine::Object* GetNearestEnemyInMoveEnemy(int32_t lineNo, bool checkHp);

    /// The first child of "BossGroup/Default"; nullptr when it has none.
    engine::Object* GetBossMain() const;
    bool IsEnemyAlive() const;
    /// No boss and no entry (destroyed ones count until pruned).
    bool IsEnemyEmpty() const;
    /// IsEnemyEmpty, and nothing under "DamagePopupRoot".
    bool IsEnemyAndItemEmpty() const;

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Prune();
    engine::Object* MostFrontOrBack(const engine::Object& obj, bool front);
    std::vector<engine::Object*> PurlieusAround(const engine::Object* target, float r);
    engine::Object* FirstTarget(const std::vector<engine::Object*>& byX, bool checkHp) const;
    void PlaceAtLine(engine::Object& body, engine::Object& lane, int32_t offset, bool startLine) const;
    void AddStatusHolders(engine::Object& body) const;

    std::vector<engine::Ref<engine::Object>> enemiesList;
    inline static engine::Ref<EnemiesBehaviour> instance_;
};
