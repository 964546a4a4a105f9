// A family's class for an engine: the engine bound to the family's binding under the family's
// own class name, so run-time class names stay those of each family.
#pragma once

#include "CObject.h"

#define FAMILY_CLASS(cls, engine)                                                                              \
    class cls : public engine {                                                                                \
        DECLARE_DYNCREATE(cls)                                                                                 \
    public:                                                                                                    \
        cls();                                                                                                 \
    }

#define IMPLEMENT_FAMILY_CLASS(cls, engine, ...)                                                               \
    IMPLEMENT_DYNCREATE(cls, engine)                                                                           \
    cls::cls() : engine(__VA_ARGS__) {}
