#pragma once
// The buff timers of the battle's characters.

class CharacterBuffStatus {
public:
    /// Class-wide: whether buff timers count down.
    static bool BuffUpdatable() { return buffUpdatable_; }
    static void SetBuffUpdatable(bool updatable) { buffUpdatable_ = updatable; }
    static void Reset() { buffUpdatable_ = true; }

private:
    inline static bool buffUpdatable_ = true;
};
