// TStrings and TStringList: entries with objects, errors, sorting, text forms and
// the update bracket.
#include <gtest/gtest.h>

#include "platform/vcl/core/Classes.h"

namespace {

std::vector<std::string> Lines(TStrings& s) {
    return s.ToVector();
}

// Turns the outcome of a call into one comparable string, class name first. Only EListError and
// its descendants are caught; any other exception leaves the helper and fails the test.
template <class F> std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const EListError& e) {
        return e.ClassName() + ": " + e.Message();
    }
    return "no error";
}

TEST(StringList, EntriesCarryObjectsAndIntegers) {
    TStringList list;
    EXPECT_EQ(list.Add("c:"), 0);
    EXPECT_EQ(list.AddObject("d:", IntToObject(3)), 1);
    // Inserting at 0 moves "c:" to 1 and "d:" to 2, and each object moves with its text. The value
    // has the top bit of 32 set, so it also shows that the trip through a pointer does not alter
    // large numbers.
    list.InsertObject(0, "a:", IntToObject(0x8000000F));
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a:", "c:", "d:"}));
    EXPECT_EQ(ObjectToInt(list.Objects(0)), 0x8000000F);
    EXPECT_EQ(ObjectToInt(list.Objects(2)), 3);
    EXPECT_EQ(list.IndexOfObject(IntToObject(3)), 2);
    EXPECT_EQ(list.IndexOfObject(IntToObject(4)), -1);
    list.SetStrings(2, "e:"); // replacing the text keeps the object
    EXPECT_EQ(ObjectToInt(list.Objects(2)), 3);
    list.SetObjects(1, IntToObject(7));
    EXPECT_EQ(ObjectToInt(list.Objects(1)), 7);
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
    TStringList list;
    list.SetCommaText("Alpha,beta,BETA");
    EXPECT_EQ(list.IndexOf("ALPHA"), 0);
    // The first match wins: "Beta" equals both "beta" at 1 and "BETA" at 2 when case is ignored.
    // With case sensitivity on, it equals neither.
    EXPECT_EQ(list.IndexOf("Beta"), 1);
    EXPECT_EQ(list.IndexOf("gamma"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("BETA"), 2);
    EXPECT_EQ(list.IndexOf("Beta"), -1);
}

TEST(StringList, ErrorsCarryTheIndex) {
    TStringList list;
    list.Add("x");
    EXPECT_EQ(ErrorOf([&] { list.Get(1); }), "EStringListError: List index out of bounds (1)");
    EXPECT_EQ(ErrorOf([&] { list.Objects(-1); }), "EStringListError: List index out of bounds (-1)");
    EXPECT_EQ(ErrorOf([&] { list.Delete(5); }), "EStringListError: List index out of bounds (5)");
    // Insert accepts indexes from 0 up to Count, one more than Get or Delete. With one entry, 1
    // appends and 2 is the first index refused.
    EXPECT_EQ(ErrorOf([&] { list.Insert(2, "y"); }), "EStringListError: List index out of bounds (2)");
    // The message names the index that is out of range, here the second argument, not the first.
    EXPECT_EQ(ErrorOf([&] { list.Exchange(0, 3); }), "EStringListError: List index out of bounds (3)");
    list.Insert(1, "y"); // one past the end appends
    EXPECT_EQ(list.Count(), 2);
}

TEST(StringList, SortedListInsertsInOrderAndHandlesDuplicates) {
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"pear", "Apple", "fig", "apple"})
        list.Add(s);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "fig", "pear"})); // dupIgnore, case ignored
    int index = -1;
    EXPECT_TRUE(list.Find("FIG", index));
    EXPECT_EQ(index, 1);
    // On a miss, Find still sets the index, to the place where the text would be inserted: "grape"
    // belongs after "fig" at 1 and before "pear", so 2.
    EXPECT_FALSE(list.Find("grape", index));
    EXPECT_EQ(index, 2);
    // A caller's chosen position could break the order, so Insert is refused while the list is
    // sorted and Add picks the place itself.
    EXPECT_EQ(ErrorOf([&] { list.Insert(0, "x"); }),
              "EStringListError: Operation not allowed on sorted list");
    // The setting governs later additions only. "PEAR" collides with "pear" because the comparison
    // ignores case here too.
    list.SetDuplicates(dupError);
    EXPECT_EQ(ErrorOf([&] { list.Add("PEAR"); }), "EStringListError: String list does not allow duplicates");
    list.SetDuplicates(dupAccept);
    list.Add("fig");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "fig", "fig", "pear"}));
}

TEST(StringList, SortingAnUnsortedList) {
    TStringList list;
    list.SetCommaText("b,C,a,B");
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "B", "C"})); // stable among equals
    // Sorting is switched off before the refill so that the entries arrive as B, b, a and the next
    // SetSorted has something to reorder.
    list.SetSorted(false);
    list.SetCaseSensitive(true);
    list.SetCommaText("B,b,a");
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "B"})); // lower case first
}

TEST(StringList, TextJoinsWithLineBreaksAndSplitsAtAnyBreak) {
    TStringList list;
    // A carriage return followed by a line feed is one break, not two, and the break at the very
    // end closes "four" without starting a fifth entry.
    list.SetText("one\r\ntwo\nthree\rfour\r\n");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
    // Each leading break closes an empty entry, which gives two of them; "x" counts although no
    // break follows it.
    list.SetText("\r\n\r\nx");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"", "", "x"}));
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
    TStringList list;
    for (const char* s : {"plain", "two words", "a,b", "say \"hi\"", ""})
        list.Add(s);
    // An entry is quoted when it holds a blank, a comma or a quote, and a quote inside is doubled,
    // so reading the text back gives the same entries.
    EXPECT_EQ(list.CommaText(),
              "plain,\"two words\",\"a,b\",\"say \"\"hi\"\"\","); // an empty entry is left bare
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(Lines(back), Lines(list));
    // Leading blanks are skipped and blanks around a comma add no entries, but a comma at the end
    // does open one last empty entry.
    back.SetCommaText("  a b , c,");
    EXPECT_EQ(Lines(back), (std::vector<std::string>{"a", "b", "c", ""})); // blanks separate too
    TStringList single;
    single.Add("");
    // A single empty entry has to be quoted. Left bare, its text would be an empty string and look
    // the same as a list without entries.
    EXPECT_EQ(single.CommaText(), "\"\"");
}

TEST(StringList, NameValueLines) {
    TStringList list;
    list.SetText("ColorA=00C0C0C0\nColorB=FFFFFF");
    EXPECT_EQ(list.Values("colora"), "00C0C0C0");
    EXPECT_EQ(list.Names(1), "ColorB");
    // An existing name has its value replaced in place, a new name is appended, and an empty value
    // removes the whole line. That leaves ColorB first and ColorC second.
    list.SetValues("ColorB", "000000");
    list.SetValues("ColorC", "123456");
    list.SetValues("ColorA", "");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"ColorB=000000", "ColorC=123456"}));
}

TEST(StringList, ExchangeMoveAndAssign) {
    TStringList list;
    list.AddObject("a", IntToObject(1));
    list.AddObject("b", IntToObject(2));
    list.AddObject("c", IntToObject(3));
    list.Exchange(0, 2);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(ObjectToInt(list.Objects(0)), 3);
    // Move takes the entry out first and then inserts it at the target: c, b, a without its head
    // is b, a, and "c" goes in at 2.
    list.Move(0, 2);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(ObjectToInt(list.Objects(2)), 3);
    TStringList copy;
    copy.Add("old");
    // The old entry must disappear: Assign replaces the contents and takes the objects along, so
    // "a" at index 1 still carries its 1.
    copy.Assign(&list);
    EXPECT_EQ(Lines(copy), Lines(list));
    EXPECT_EQ(ObjectToInt(copy.Objects(1)), 1);
}

TEST(StringList, ChangeEventsRespectTheUpdateBracket) {
    TStringList list;
    std::vector<std::string> events;
    list.SetOnChanging([&](TObject*) { events.push_back("changing"); });
    list.SetOnChange([&](TObject* sender) { events.push_back(sender == &list ? "change" : "?"); });
    list.Add("a");
    EXPECT_EQ(events, (std::vector<std::string>{"changing", "change"}));
    events.clear();
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("b");
    list.Delete(0);
    list.EndUpdate();
    // "changing" is announced when the outermost bracket opens. The edits and the inner EndUpdate
    // add nothing; "change" waits for the last EndUpdate.
    EXPECT_TRUE(events.size() == 1 && events[0] == "changing");
    list.EndUpdate();
    EXPECT_EQ(events, (std::vector<std::string>{"changing", "change"}));
    events.clear();
    // Must stay silent: the single pair expected below belongs to SetText alone.
    list.Assign(&list);   // assigning itself changes nothing
    list.SetText("x\ny"); // one bracket around the whole replacement
    EXPECT_EQ(events, (std::vector<std::string>{"changing", "change"}));
}

// A list whose entries live elsewhere, recording how the bracket reaches it.
class TRecordingStrings : public TStrings {
  public:
    std::vector<std::string> Data;
    std::vector<bool> UpdateStates;
    // Out of range gives an empty string here instead of an error. Insert and Delete do iterator
    // arithmetic without a check, so their callers must pass a valid index.
    std::string Get(int i) override { return i >= 0 && i < GetCount() ? Data[static_cast<size_t>(i)] : ""; }
    int GetCount() override { return static_cast<int>(Data.size()); }
    void Insert(int i, const std::string& s) override { Data.insert(Data.begin() + i, s); }
    void Delete(int i) override { Data.erase(Data.begin() + i); }
    void Clear() override { Data.clear(); }

  protected:
    void SetUpdateState(bool updating) override { UpdateStates.push_back(updating); }
};

TEST(Strings, BracketsNestAndReachTheListOnlyAtTheOutermostEnds) {
    TRecordingStrings s;
    s.BeginUpdate();
    s.BeginUpdate();
    s.Add("x");
    s.EndUpdate();
    EXPECT_EQ(s.UpdateStates, (std::vector<bool>{true}));
    s.EndUpdate();
    // The count stays at 0 instead of falling to -1, which would keep the next BeginUpdate from
    // being seen as the outermost one.
    s.EndUpdate(); // an unmatched end is ignored
    EXPECT_EQ(s.UpdateStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.UpdateCount(), 0);
}

TEST(Strings, TheBaseBuildsOnThePrimitives) {
    TRecordingStrings s;
    s.AddObject("one", IntToObject(5)); // the base keeps no objects
    EXPECT_EQ(s.Objects(0), nullptr);
    // TRecordingStrings does not override SetStrings, Move, Exchange or Assign. The base versions
    // have to reach the entries through Get, GetCount, Insert, Delete and Clear.
    s.SetStrings(0, "uno");
    s.Add("dos");
    EXPECT_EQ(s.IndexOf("DOS"), 1);
    s.Move(1, 0);
    EXPECT_EQ(s.Data, (std::vector<std::string>{"dos", "uno"}));
    s.Exchange(0, 1);
    EXPECT_EQ(s.Data, (std::vector<std::string>{"uno", "dos"}));
    TStringList list;
    list.Assign(&s);
    EXPECT_EQ(list.Text(), "uno\r\ndos\r\n");
    // Cleared so that only the bracket opened by the next Assign is measured, not whatever the
    // calls above recorded.
    s.UpdateStates.clear();
    s.Assign(&list);
    EXPECT_EQ(s.UpdateStates, (std::vector<bool>{true, false})); // Assign opens one bracket
}

} // namespace
