#pragma once
// The bodies of the command words that create, find, layer and remove a script's objects, start
// further script files and play the battle movie.

class TimeSequenceData;
class TvActionScript;

/// Each does all its work when its line plays. Subjects are resolved by GetObjInDict; a word that
/// acts on its subject does nothing without one ("destroy" still forgets the name). A parameter that
/// does not parse throws std::invalid_argument (ScriptParameter), which ends the body there.
class ActionScriptObjectBodies {
public:
    /// Depth of a slot follower brought to the front.
    static constexpr float FrontFollowDepth = -50;

    /// A sub-player of the file and section under "ActionScriptPlayers"; p2 to p5, when given, its
    /// creation offset and scale. Three to five parameters are an error of the line, checked before
    /// anything is made.
    static void File(const TimeSequenceData& line, TvActionScript& player);
    /// A pausable player registered under p2, which creates its objects under itself.
    static void CreateFile(const TimeSequenceData& line, TvActionScript& player);
    static void Create(const TimeSequenceData& line, TvActionScript& player);
    static void Prefab(const TimeSequenceData& line, TvActionScript& player);
    static void Destroy(const TimeSequenceData& line, TvActionScript& player);
    static void Repeat(const TimeSequenceData& line, TvActionScript& player);
    static void Priority(const TimeSequenceData& line, TvActionScript& player);
    static void Particle(const TimeSequenceData& line, TvActionScript& player);
    static void FindChild(const TimeSequenceData& line, TvActionScript& player);
    static void FindNode(const TimeSequenceData& line, TvActionScript& player);
    /// The movie screen under "AfterCanvasRoot"; its end lowers the player's IsMovie, which the line
    /// raised when it was built.
    static void MovieInBattle(const TimeSequenceData& line, TvActionScript& player);
    static void EndDestroyParticle(const TimeSequenceData& line, TvActionScript& player);
};
