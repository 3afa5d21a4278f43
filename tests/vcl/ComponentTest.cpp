// TComponent: ownership, names, notifications and published fields.
#include <gtest/gtest.h>

#include <map>

#include "platform/vcl/core/Classes.h"
#include "tests/vcl/TestClasses.h"

namespace {

// Logs its destruction and every notification it receives. Notifications arrive while
// the other component is still being built or already half destroyed, so it is named
// through a table of addresses, not through its own members.
std::map<const TComponent*, std::string>& Tags() {
    static std::map<const TComponent*, std::string> tags;
    return tags;
}

class TProbe : public TComponent {
  public:
    TProbe(TComponent* owner, std::string tag, std::vector<std::string>& log)
        : TComponent(owner), m_tag(std::move(tag)), m_log(log) {
        Tags()[this] = m_tag;
    }
    ~TProbe() override {
        m_log.push_back("destroy " + m_tag);
    } // the tag stays for the announcements after this

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (AComponent == this) return;
        const std::string other = Tags().count(AComponent) ? Tags()[AComponent] : "?";
        m_log.push_back(m_tag + (Operation == opInsert ? " +" : " -") + other);
    }

  private:
    std::string m_tag;
    std::vector<std::string>& m_log;
};

TEST(Component, OwnerDestroysItsComponentsLastInsertedFirst) {
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        new TProbe(&owner, "a", log);
        new TProbe(&owner, "b", log);
        new TProbe(&owner, "c", log);
        EXPECT_EQ(owner.ComponentCount(), 3);
        log.clear();
    }
    // Each one leaving its owner is announced to the ones still there.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy c", "destroy b", "destroy a"}));
}

TEST(Component, InsertionAndRemovalAreAnnouncedToSiblings) {
    std::vector<std::string> log;
    Tags().clear();
    TComponent owner(nullptr);
    auto* a = new TProbe(&owner, "a", log);
    auto* b = new TProbe(&owner, "b", log);
    // b is announced from its base constructor, before TProbe has tagged it.
    EXPECT_EQ(log, (std::vector<std::string>{"a +?"}));
    log.clear();
    delete b;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy b", "a -b"}));
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(a->ComponentIndex(), 0);
}

TEST(Component, NamesAreIdentifiersUniqueAmongTheOwners) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Combo1");
    EXPECT_EQ(owner.FindComponent("COMBO1"), a);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    try {
        b->SetName("combo1");
        ADD_FAILURE();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "A component named combo1 already exists");
    }
    try {
        b->SetName("1abc");
        ADD_FAILURE();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "'1abc' is not a valid component name");
    }
    a->SetName("COMBO1"); // a change of case is no clash with itself
    b->SetName("");
    EXPECT_EQ(a->Name(), "COMBO1");
    EXPECT_EQ(a->GetNamePath(), "COMBO1");
}

TEST(Component, ComponentsIndexOutsideRaisesListError) {
    TComponent owner(nullptr);
    try {
        owner.Components(0);
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (0)");
    }
}

TEST(Component, FreeNotificationClearsAReferenceAcrossOwners) {
    TComponent ownerA(nullptr), ownerB(nullptr);
    auto* user = new TTestWidget(&ownerA);
    auto* target = new TTestWidget(&ownerB);
    user->SetBuddy(target);
    EXPECT_TRUE(target->ComponentState().Contains(csFreeNotification));
    delete target;
    EXPECT_EQ(user->Buddy(), nullptr);
}

TEST(Component, SiblingReferenceIsClearedThroughTheOwner) {
    TComponent owner(nullptr);
    auto* user = new TTestWidget(&owner);
    auto* target = new TTestWidget(&owner);
    user->SetBuddy(target);
    delete target;
    EXPECT_EQ(user->Buddy(), nullptr);
}

// The referrer going first tells the target, which drops it: the target's own end then
// tells nobody.
TEST(Component, ReferrerDestroyedFirstLeavesNoDanglingNotification) {
    std::vector<std::string> log;
    TComponent ownerA(nullptr), ownerB(nullptr);
    auto* user = new TProbe(&ownerA, "user", log);
    auto* target = new TProbe(&ownerB, "target", log);
    target->FreeNotification(user);
    log.clear();
    delete user;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy user", "target -user"}));
    log.clear();
    delete target;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy target"}));
}

TEST(Component, PublishedFieldFollowsTheComponentOfItsName) {
    TTestForm form(nullptr);
    auto* w = new TTestWidget(&form);
    w->SetName("Widget1");
    EXPECT_EQ(form.Widget1, w);
    w->SetName("Other");
    EXPECT_EQ(form.Widget1, nullptr);
    w->SetName("Widget2");
    EXPECT_EQ(form.Widget2, w);
    delete w;
    EXPECT_EQ(form.Widget2, nullptr);
}

TEST(Component, DestroyingMarksTheOwnedComponents) {
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    owner.Destroying();
    EXPECT_TRUE(owner.ComponentState().Contains(csDestroying));
    EXPECT_TRUE(child->ComponentState().Contains(csDestroying));
}

TEST(Component, InsertComponentMovesBetweenOwners) {
    TComponent a(nullptr), b(nullptr);
    auto* c = new TComponent(&a);
    b.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &b);
    EXPECT_EQ(a.ComponentCount(), 0);
    EXPECT_EQ(b.ComponentCount(), 1);
}

} // namespace
