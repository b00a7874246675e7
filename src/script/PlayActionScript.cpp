/*
 * Runs a chain of script sections through a single TvActionScript player. TvStart launches
 * Sequence, which looks the start section up in the shared TvActionScriptResource, creates the
 * player and then waits on SectionEnded before loading each further section into it. The player is
 * held through player_, which reads as null once the player is gone, so each step asks for it
 * afresh.
 */
#include "script/PlayActionScript.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"

void PlayActionScript::ReadFields(const engine::FieldReader& fields) {
    fields.Read("ActionScriptFileName", ActionScriptFileName);
    fields.Read("StartTagName", StartTagName);
    fields.Read("MainTagName", MainTagName);
    fields.Read("EndTagName", EndTagName);
    fields.Read("IsEndDelete", IsEndDelete);
}

void PlayActionScript::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("ActionScriptFileName", ActionScriptFileName);
    fields.Write("StartTagName", StartTagName);
    fields.Write("MainTagName", MainTagName);
    fields.Write("EndTagName", EndTagName);
    fields.Write("IsEndDelete", IsEndDelete);
}

void PlayActionScript::TvStart() { StartRootEnumerator(Sequence(), "NoName"); }

// Sections are keyed with their brackets: the tag "Start" is looked up as "[Start]". A missing
// resource instance or script counts as no section.
bool PlayActionScript::HasSection(const std::string& tag) const {
    TvActionScriptResource* cache = TvActionScriptResource::Instance();
    const auto sections = cache ? cache->GetScriptAction(ActionScriptFileName) : nullptr;
    return !tag.empty() && sections && sections->contains("[" + tag + "]");
}

// A vanished player must count as ended, or the waits in Sequence would never finish.
bool PlayActionScript::SectionEnded() const {
    const TvActionScript* player = player_.Get();
    return !player || player->IsEnd();
}

engine::Routine PlayActionScript::Sequence() {
    if (HasSection(StartTagName)) {
        engine::Object* object =
            TvActionScript::CreatePlayObject(ActionScriptFileName, StartTagName, nullptr, &GetObject());
        // Without an object player_ stays null, so the waits pass at once and both later sections
        // are skipped.
        player_ = object ? object->GetComponent<TvActionScript>() : nullptr;
        co_await engine::NextFrame{};
        co_await engine::WaitUntil{[this] { return SectionEnded(); }};
        for (const std::string* tag : {&MainTagName, &EndTagName}) {
            // Fetched again in each round, because the player may have gone during the wait.
            TvActionScript* player = player_.Get();
            // An empty main tag lets the end section follow the start section directly.
            if (tag->empty() || !player) continue;
            player->LoadAction(*tag);
            co_await engine::WaitUntil{[this] { return SectionEnded(); }};
        }
    } else {
        engine::Log(engine::LogLevel::Error, "PlayActionScript " + GetObject().Name() + ": the script " +
                                                 ActionScriptFileName + " has no start section [" + StartTagName +
                                                 "], the sequence ends");
    }
    // Both branches arrive here, so a missing start section also destroys the object when
    // IsEndDelete is set.
    if (IsEndDelete) GetRuntime().Destroy(GetObject());
}
