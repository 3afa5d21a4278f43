// TObject: the root of the class library. Every class knows its class record
// (name, parent, published members) and routes messages by number.
#pragma once

#include <string>

class TMetaClass;
using TClass = const TMetaClass*;

// Declares a class's class record; the .cpp defines StaticClass() with MakeClass.
#define PLUSH_CLASS(Self)                                                                                    \
  public:                                                                                                    \
    static const TMetaClass& StaticClass();                                                                  \
    const TMetaClass& ClassType() const override {                                                           \
        return Self::StaticClass();                                                                          \
    }                                                                                                        \
                                                                                                             \
  private:

class TObject {
  public:
    TObject() = default;
    virtual ~TObject() = default;
    // Objects are references in the class library: they are never copied by value.
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    static const TMetaClass& StaticClass();
    virtual const TMetaClass& ClassType() const { return StaticClass(); }
    const std::string& ClassName() const;
    TClass ClassParent() const;
    bool InheritsFrom(TClass ancestor) const;

    // Message dispatch by number: Message points to a record whose first field is the
    // message number (TMessage). Classes override Dispatch with a switch and hand the
    // numbers they do not handle to the inherited Dispatch; the base passes them on to
    // DefaultHandler.
    virtual void Dispatch(void* Message);
    virtual void DefaultHandler(void* Message);
};
