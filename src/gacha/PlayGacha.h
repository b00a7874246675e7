#pragma once
// The handler of one draw's answer, made when the draw is sent.

#include <memory>

class NetworkIndicator;
class TemporaryGacha;

class PlayGacha {
public:
    explicit PlayGacha(std::shared_ptr<const TemporaryGacha> gacha) : gachaData_(std::move(gacha)) {}

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    /// The success action of "gacha/start": blocks the scene (again, after a retried call's error
    /// reaction released it), applies the answer and starts the draw's presentation under
    /// "SceneManager", whose end releases the scene; without the presentation's template the fault is
    /// logged and the scene released as after a refusal. An answer that cannot be applied changes nothing,
    /// is logged, releases the scene and opens the communication error, whose OK returns to the title.
    void onGachaSuccess(NetworkIndicator& answer);
    /// The presentation's end: releases the gacha scene's input blocker; nothing without the scene.
    static void GachaClear();
    /// The error action of "gacha/start", before the result code's own reaction: the scene takes input
    /// and its pages turn again, so that no refusal leaves it blocked.
    static void OnRefused();

private:
    std::shared_ptr<const TemporaryGacha> gachaData_;
};
