// Root of the framework's serialisable and run-time-typed classes.
#pragma once

// Gives classes a run-time type record and lets them be created from it. The DECLARE macros add
// the record and its accessor to a class, and the matching IMPLEMENT macros define them and link
// the record to that of the base. IsKindOf fetches the record of the object's dynamic type and
// follows those links up to CObject, whose base is null.
class CArchive;
class CObject;

// Run-time class records: type queries and creation of objects by templates.
struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // Returns null for classes set up with the DYNAMIC macros only. Otherwise the caller owns the
    // new object.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const {
        // Records are compared by address, not by name, and a class counts as derived from itself.
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
};

#define RUNTIME_CLASS(c) (&c::class##c)
// The macro ends in a private section, so members declared after it need their own access
// specifier.
#define DECLARE_DYNAMIC(c)                                                                                     \
public:                                                                                                        \
    static const CRuntimeClass class##c;                                                                       \
    const CRuntimeClass* GetRuntimeClass() const override;                                                     \
                                                                                                               \
private:
#define DECLARE_DYNCREATE(c)                                                                                   \
    DECLARE_DYNAMIC(c)                                                                                         \
public:                                                                                                        \
    static CObject* CreateObject();                                                                            \
                                                                                                               \
private:
// This defines a static member, so use it in one source file per class, not in a header.
#define IMPLEMENT_DYNAMIC(c, base)                                                                             \
    const CRuntimeClass c::class##c = {#c, nullptr, RUNTIME_CLASS(base)};                                      \
    const CRuntimeClass* c::GetRuntimeClass() const { return RUNTIME_CLASS(c); }
// CreateObject needs a class that is not abstract and has a default constructor, which may be
// private because a member calls it.
#define IMPLEMENT_DYNCREATE(c, base)                                                                           \
    CObject* c::CreateObject() { return new c; }                                                               \
    const CRuntimeClass c::class##c = {#c, &c::CreateObject, RUNTIME_CLASS(base)};                             \
    const CRuntimeClass* c::GetRuntimeClass() const { return RUNTIME_CLASS(c); }

class CObject {
public:
    // Objects made through a record are held as CObject pointers, so deleting them relies on this
    // being virtual.
    virtual ~CObject() = default;
    virtual void Serialize(CArchive&) {}
    virtual void AssertValid() const {}
    static const CRuntimeClass classCObject;
    // A class without the macros inherits this answer from its nearest base that has them.
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }
};

// Defined here because CRuntimeClass must be complete; inline lets many sources include the
// header.
inline const CRuntimeClass CObject::classCObject = {"CObject", nullptr, nullptr};
