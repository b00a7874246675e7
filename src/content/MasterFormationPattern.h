#pragma once
// One row of "formation_pattern.csv": the three panels of the formation board that fire an element
// stone's formation skill.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterFormationPattern {
public:
    MasterFormationPattern(int32_t id, int32_t pattern1, int32_t pattern2, int32_t pattern3);
    /// The current row of "formation_pattern.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterFormationPattern> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// Panel numbers 1 to 9: panel n lies in row (n-1)/3+1 and column (n-1)%3+1 of the board.
    int32_t pattern1() const { return pattern1_; }
    int32_t pattern2() const { return pattern2_; }
    int32_t pattern3() const { return pattern3_; }

    /// The three panel numbers in ascending order joined by "_" ("1_5_9"), a repeated panel repeated:
    /// the name of the pattern's formation icon.
    std::string ToString() const;

private:
    int32_t id_;
    int32_t pattern1_;
    int32_t pattern2_;
    int32_t pattern3_;
};
