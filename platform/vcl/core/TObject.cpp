// TObject: class identity and the base of message dispatch.
#include "platform/vcl/core/TObject.h"

#include "platform/vcl/core/MetaClass.h"

// Answers questions about class identity through the virtual ClassType, so a call on a base
// pointer reports the run-time class; the root record has no parent and is built on first use.
const TMetaClass& TObject::StaticClass() {
    static const TMetaClass meta("TObject", nullptr);
    return meta;
}

const std::string& TObject::ClassName() const {
    return ClassType().Name();
}

TClass TObject::ClassParent() const {
    return ClassType().Parent();
}

bool TObject::InheritsFrom(TClass ancestor) const {
    return ClassType().InheritsFrom(ancestor);
}

void TObject::Dispatch(void* Message) {
    // A null message is dropped before it reaches DefaultHandler.
    if (Message) DefaultHandler(Message);
}

void TObject::DefaultHandler(void*) {}
