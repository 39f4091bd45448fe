#pragma once
// One line in a class's own source file adds it to the type registry when the program starts,
// so that authored data may name it:
//
//     QV_REGISTER_TYPE(LanternFlicker);   // in LanternFlicker.cpp, inside its namespace
//
// The registered name is the class name as written. The file must be linked whole into the
// program (an object library, or a source of the program itself): a static library drops
// objects that nothing calls.

#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T>
bool RegisterTypeAtStart(const char* name) {
    TypeRegistry::Register<T>(name);
    return true;
}

}  // namespace engine

#define QV_REGISTER_TYPE_JOIN2(a, b) a##b
#define QV_REGISTER_TYPE_JOIN(a, b) QV_REGISTER_TYPE_JOIN2(a, b)
#define QV_REGISTER_TYPE(T)                                                                \
    [[maybe_unused]] static const bool QV_REGISTER_TYPE_JOIN(qvRegistered_, __LINE__) = \
        ::engine::RegisterTypeAtStart<T>(#T)
