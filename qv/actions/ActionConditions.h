#pragma once
// The comparisons the check kinds of several categories store in their authored fields.
// Their values are written into authored data: never renumber them.

#include "engine/core/Reflect.h"

namespace QV {

enum class IntCondition { EqualTo = 0, NotEqualTo = 1, LessThan = 2, MoreThan = 3 };
QV_ENUM_TABLE(IntCondition, {IntCondition::EqualTo, "EqualTo"},
              {IntCondition::NotEqualTo, "NotEqualTo"}, {IntCondition::LessThan, "LessThan"},
              {IntCondition::MoreThan, "MoreThan"})

enum class BoolValue { False = 0, True = 1 };
QV_ENUM_TABLE(BoolValue, {BoolValue::False, "False"}, {BoolValue::True, "True"})

enum class BoolCondition { EqualTo = 0, NotEqualTo = 1 };
QV_ENUM_TABLE(BoolCondition, {BoolCondition::EqualTo, "EqualTo"},
              {BoolCondition::NotEqualTo, "NotEqualTo"})

enum class VectorCondition { EqualTo = 0, MagnitudeGreaterThan = 1 };
QV_ENUM_TABLE(VectorCondition, {VectorCondition::EqualTo, "EqualTo"},
              {VectorCondition::MagnitudeGreaterThan, "MagnitudeGreaterThan"})

// The integer comparison with the value on the left; any other condition is false.
inline bool CompareIntegers(int value, IntCondition condition, int compareValue) {
    switch (condition) {
        case IntCondition::EqualTo:
            return value == compareValue;
        case IntCondition::NotEqualTo:
            return value != compareValue;
        case IntCondition::LessThan:
            return value < compareValue;
        case IntCondition::MoreThan:
            return value > compareValue;
    }
    return false;
}

}  // namespace QV
