// Controls read from a form description: csReadingState while a control's own
// values are read and at no other time, the stored tab order, the parent rule.
#include "ControlTestSupport.h"

#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"

namespace plush::test {
namespace {

// Reads forms from text and records, from inside the setters, which controls count as being read
// at that moment. TStateProbe adds a line to this shared list whenever Probe or Peer is set or
// Loaded runs, and SetUp() empties it before each test of the fixture. SetUp() also registers the
// class, which the reader has to find by the name in the text. The later tests turn to tab order,
// to the order in which windows are made, and to text that outlives its window.
std::vector<std::string>& ProbeLog() {
    static std::vector<std::string> log;
    return log;
}

// Records, at each of its setters, which probes of its form are in csReadingState.
class TStateProbe : public TWinControl {
    PLUSH_CLASS(TStateProbe)

  public:
    using TWinControl::TWinControl;
    int Probe() const { return FProbe; }
    void SetProbe(int Value) {
        // Gives a test a setter that fails. It throws before the value is stored and before a line
        // is logged.
        if (Value < 0) throw EConvertError("negative probe");
        FProbe = Value;
        Note("Probe");
    }
    TStateProbe* Peer() const { return FPeer; }
    void SetPeer(TStateProbe* Value) {
        FPeer = Value;
        Note("Peer");
    }
    void Loaded() override {
        // The base class goes first, so the line shows the state after its part of the loading is
        // done.
        TWinControl::Loaded();
        Note("Loaded");
    }

  private:
    // Walks the owner's components, so a probe must have an owner when a setter runs. A probe not
    // yet created is missing from the line: while A's own value is read, the line is "A.Probe A:1"
    // with no entry for B.
    void Note(const std::string& what) {
        std::string line = Name() + "." + what;
        for (int i = 0; i < Owner()->ComponentCount(); ++i)
            if (auto* p = dynamic_cast<TStateProbe*>(Owner()->Components(i)))
                line += " " + p->Name() + ":" + (p->ControlState().Contains(csReadingState) ? "1" : "0");
        ProbeLog().push_back(line);
    }
    int FProbe = 0;
    TStateProbe* FPeer = nullptr;
};

// The reader and writer know a property by its entry here, which is why TabOrder is listed too:
// one of the tests stores it.
PLUSH_DEFINE_CLASS(TStateProbe, TWinControl,
                   {.Properties = {
                        PublishInteger<TStateProbe>("Probe", &TStateProbe::Probe, &TStateProbe::SetProbe, 0),
                        PublishComponent<TStateProbe, TStateProbe>("Peer", &TStateProbe::Peer,
                                                                   &TStateProbe::SetPeer),
                        plush::vcl::TabOrderProperty(),
                    }})

class ControlReadingTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        RegisterClass(&TStateProbe::StaticClass());
        ProbeLog().clear();
    }
    // Gives null when the form has no component of that name or it is not a probe.
    TStateProbe* Probe(const char* name) { return dynamic_cast<TStateProbe*>(Form()->FindComponent(name)); }
};

TEST_F(ControlReadingTest, ReadingStateHoldsOnlyWhileTheControlsOwnValuesAreRead) {
    // A names B before B exists, so Peer cannot be set in its turn and is logged only after
    // B.Probe.
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  object A: TStateProbe\n"
                 "    Probe = 1\n"
                 "    Peer = B\n"
                 "  end\n"
                 "  object B: TStateProbe\n"
                 "    Probe = 2\n"
                 "  end\n"
                 "end\n",
                 "probe.dfm");
    EXPECT_EQ(ProbeLog(), (std::vector<std::string>{
                              "A.Probe A:1",      // its own value, while it is read
                              "B.Probe A:0 B:1",  // the other one's values: not A's reading
                              "A.Peer A:0 B:0",   // references are resolved after all reading
                              "A.Loaded A:0 B:0", // and Loaded comes last, in reading order
                              "B.Loaded A:0 B:0",
                          }));
    EXPECT_EQ(Probe("A")->Peer(), Probe("B"));
}

TEST_F(ControlReadingTest, ReadingStateEndsWhenASetterFails) {
    // The setter throws EConvertError, but the caller of the reader gets EReadError.
    EXPECT_THROW(ReadFormText(Form(),
                              "object TestForm: TForm\n"
                              "  object A: TStateProbe\n"
                              "    Probe = -1\n"
                              "  end\n"
                              "end\n",
                              "bad.dfm"),
                 EReadError);
    // The partly read control stays in the form after the failure, so its state can still be
    // asked; a flag left on would make it look as if it were being read for good.
    ASSERT_NE(Probe("A"), nullptr);
    EXPECT_FALSE(Probe("A")->ControlState().Contains(csReadingState));
}

TEST_F(ControlReadingTest, StoredTabOrderIsAppliedOnceTheFormIsRead) {
    // When A with order 2 is read, there is no B or C yet to stand before it, so the stored
    // numbers can only take effect once all three exist.
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  object A: TStateProbe\n    TabOrder = 2\n  end\n"
                 "  object B: TStateProbe\n    TabOrder = 0\n  end\n"
                 "  object C: TStateProbe\n    TabOrder = 1\n  end\n"
                 "end\n",
                 "tabs.dfm");
    EXPECT_EQ(Probe("A")->TabOrder(), 2);
    EXPECT_EQ(Probe("B")->TabOrder(), 0);
    EXPECT_EQ(Probe("C")->TabOrder(), 1);
    // A moves from 2 to 0 and pushes the others back by one: B from 0 to 1, C from 1 to 2.
    Probe("A")->SetTabOrder(0); // in code it moves at once
    EXPECT_EQ(Probe("A")->TabOrder(), 0);
    EXPECT_EQ(Probe("B")->TabOrder(), 1);
    EXPECT_EQ(Probe("C")->TabOrder(), 2);
}

// A windowed control leaves its parent from its TControl destructor, where it no longer
// casts to a windowed control; it must still leave the parent's tab order, which a later
// read of the form walks.
TEST_F(ControlReadingTest, ADestroyedControlLeavesTheTabOrder) {
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  object A: TStateProbe\n  end\n"
                 "  object B: TStateProbe\n  end\n"
                 "  object C: TStateProbe\n  end\n"
                 "end\n",
                 "tabs.dfm");
    delete Probe("B");
    // The gap left by B is closed: C was third, with order 2, and is now second.
    EXPECT_EQ(Probe("C")->TabOrder(), 1);
    EXPECT_EQ(Form()->FindNextControl(Probe("A"), true, false), Probe("C"));
    // The search wraps round from the last control to the first, again without meeting the deleted
    // one.
    EXPECT_EQ(Form()->FindNextControl(Probe("C"), true, false), Probe("A"));
    // The second read adds to the same form. A and C hold places 0 and 1, so D comes third.
    ReadFormText(Form(), "object TestForm: TForm\n  object D: TStateProbe\n  end\nend\n", "more.dfm");
    EXPECT_EQ(Probe("D")->TabOrder(), 2);
}

TEST_F(ControlReadingTest, HandleOfAControlWithoutParentIsAnError) {
    TRecordingControl lonely(nullptr);
    lonely.SetName("Lonely");
    // Caught by hand because the message is compared too, with the control's name in it.
    try {
        lonely.Handle();
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Control 'Lonely' has no parent window");
    }
    // The failed call must not leave the control believing that it has a window.
    EXPECT_FALSE(lonely.HandleAllocated());
}

TEST_F(ControlReadingTest, HandleMakesTheParentsWindowFirst) {
    auto* outer = new TRecordingControl(Form());
    outer->SetControlStyle(outer->ControlStyle().Include(csAcceptsControls));
    auto* inner = new TRecordingControl(Form());
    outer->SetParent(Form());
    inner->SetParent(outer);
    inner->SetBounds(5, 6, 20, 10);
    // Only the inner control is asked, but a child window needs its parent's handle when it is
    // created, so the outer window has to be made first.
    HWND window = inner->Handle();
    ASSERT_TRUE(outer->HandleAllocated());
    EXPECT_EQ(GetParent(window), outer->Handle());
    EXPECT_EQ(GetParent(outer->Handle()), Form()->Handle());
}

TEST_F(ControlReadingTest, CaptionWithoutWindowSurvivesTheWindow) {
    auto* control = new TRecordingControl(Form());
    // There is neither parent nor window yet, so the control itself has to keep the text and hand
    // it to the window made later.
    control->SetText("before");
    EXPECT_EQ(control->Text(), "before");
    control->SetParent(Form());
    HWND window = control->Handle();
    char text[32] = {};
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "before");
    // Set while the window exists and asked for after it is gone, so the text must not live in the
    // window alone.
    control->SetText("after");
    control->DestroyHandle();
    EXPECT_FALSE(control->HandleAllocated());
    EXPECT_EQ(control->Text(), "after");
}

} // namespace
} // namespace plush::test
