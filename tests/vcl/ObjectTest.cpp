// TObject identity and dispatch, TPersistent's copy protocol, the exception family.
#include <gtest/gtest.h>

#include "platform/vcl/core/Classes.h"
#include "tests/vcl/TestClasses.h"

namespace {

// Routes two message numbers itself and hands the rest on, recording where each went.
class TRouter : public TObject {
  public:
    // Dispatch and DefaultHandler both append here, so the order of the entries shows which path
    // each message took.
    std::vector<std::string> Seen;
    // The argument is untyped, so a caller must pass the address of a TMessage. Numbers 1 and 2
    // end here; any other goes to the base, which calls back into the DefaultHandler override
    // below.
    void Dispatch(void* Message) override {
        auto* m = static_cast<TMessage*>(Message);
        switch (m->Msg) {
        case 1:
            Seen.push_back("one");
            m->Result = 11;
            break;
        case 2:
            Seen.push_back("two");
            break;
        default:
            TObject::Dispatch(Message);
        }
    }
    void DefaultHandler(void* Message) override {
        Seen.push_back("default " + std::to_string(static_cast<TMessage*>(Message)->Msg));
    }
};

TEST(Object, ClassNamesAndAncestry) {
    TStringList list;
    EXPECT_EQ(list.ClassName(), "TStringList");
    EXPECT_EQ(list.ClassParent(), &TStrings::StaticClass());
    EXPECT_TRUE(list.InheritsFrom(&TPersistent::StaticClass()));
    EXPECT_TRUE(list.InheritsFrom(&TObject::StaticClass()));
    EXPECT_FALSE(list.InheritsFrom(&TComponent::StaticClass()));
    EXPECT_EQ(EStringListError("x").ClassName(), "EStringListError");
    EXPECT_TRUE(EStringListError("x").InheritsFrom(&EListError::StaticClass()));
    EXPECT_EQ(TObject::StaticClass().Parent(), nullptr);
}

TEST(Object, DispatchRoutesByNumberAndFallsBackToDefaultHandler) {
    TRouter r;
    // Number 7 has no case in TRouter, so it takes the long way round and is logged as "default
    // 7". Result starts at 0 in both messages, so the 11 checked below can only come from the
    // handler.
    TMessage one{1, 0, 0, 0}, other{7, 0, 0, 0};
    r.Dispatch(&one);
    r.Dispatch(&other);
    EXPECT_EQ(r.Seen, (std::vector<std::string>{"one", "default 7"}));
    EXPECT_EQ(one.Result, 11);
    TObject plain;
    plain.Dispatch(&other); // the base's default handler does nothing
}

TEST(Object, MessageParametersArePointerSized) {
    static_assert(sizeof(TMessage::WParam) == sizeof(void*) && sizeof(TMessage::LParam) == sizeof(void*));
    int record = 0;
    // MAKEWPARAM puts 3 in the low word and 4 in the high word, giving 0x00040003. The address in
    // LParam would lose its upper half on a 64-bit target if the field were narrower than a
    // pointer.
    TMessage m{0, MAKEWPARAM(3, 4), reinterpret_cast<LPARAM>(&record), 0};
    EXPECT_EQ(reinterpret_cast<int*>(m.LParam), &record);
    EXPECT_EQ(m.WParamLo(), 3);
    EXPECT_EQ(m.WParamHi(), 4);
}

TEST(Persistent, AssignErrorsNameBothClasses) {
    TStringList list;
    TTestPoint point;
    struct Case {
        const char* name;
        TPersistent* dest;
        TPersistent* source;
        const char* expected;
    } cases[] = {
        {"nil source", &point, nullptr, "Cannot assign a nil to a TTestPoint"},
        {"unrelated source", &point, &list, "Cannot assign a TStringList to a TTestPoint"},
        {"strings from a point", &list, &point, "Cannot assign a TTestPoint to a TStringList"},
    };
    for (const auto& c : cases) {
        try {
            c.dest->Assign(c.source);
            // Reached only when Assign returned without raising. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.name;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.expected) << c.name;
        }
    }
}

// A class that knows how to copy itself into another: Assign reaches it through AssignTo.
class TPointSource : public TPersistent {
  public:
    int Value = 9;

  protected:
    // Handles the one destination type it knows and leaves any other to the base.
    void AssignTo(TPersistent* Dest) override {
        if (auto* p = dynamic_cast<TTestPoint*>(Dest)) return p->SetX(Value);
        TPersistent::AssignTo(Dest);
    }
};

TEST(Persistent, AssignFallsBackToTheSourcesAssignTo) {
    TTestPoint point;
    TPointSource source;
    // The point has no rule for a TPointSource, so the call turns round: the source's AssignTo
    // receives the point as Dest and writes 9 through SetX.
    point.Assign(&source);
    EXPECT_EQ(point.X(), 9);
}

TEST(Persistent, NamePathFollowsTheOwners) {
    TTestForm form(nullptr);
    form.SetName("Form1");
    auto* w = new TTestWidget(&form);
    w->SetName("Widget1");
    EXPECT_EQ(w->GetNamePath(), "Widget1");
    // A path is built from the owner outwards: the collection adds its property name to the
    // widget's path, and an item adds its index in brackets, so the first one ends in [0].
    EXPECT_EQ(w->Items()->GetNamePath(), "Widget1.Items");
    w->Items()->Add();
    EXPECT_EQ(w->Items()->Items(0)->GetNamePath(), "Widget1.Items[0]");
}

TEST(Exceptions, FamilyIsCaughtAsException) {
    try {
        throw EReadError("f.dfm:3: bad");
    } catch (const Exception& e) {
        // Catching by reference keeps the thrown object whole, so it still reports its own class.
        EXPECT_EQ(e.ClassName(), "EReadError");
        EXPECT_TRUE(e.InheritsFrom(&EFilerError::StaticClass()));
        EXPECT_EQ(e.Message(), "f.dfm:3: bad");
    }
    // Initialising an Exception from a descendant copies the base part only. The message survives
    // because it was already formatted: "%s!" with "x" became "x!" in the constructor.
    Exception copy = EConvertError("%s!", "x");
    EXPECT_EQ(copy.Message(), "x!");
}

} // namespace
