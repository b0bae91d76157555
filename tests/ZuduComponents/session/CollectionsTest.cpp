#include "ZuduComponents/session/Collections.h"

#include "tests/support/Values.h"

#include <chrono>

namespace {

std::shared_ptr<CTag> tag(int id)
{
    return std::make_shared<CTag>(CTag{id, QString::number(id)});
}

/// The IDs of the elements, in position order.
template <typename Element>
std::vector<int> idsOf(const KeyedCollection<Element>& collection)
{
    std::vector<int> ids;
    for (const auto& element : collection)
        ids.push_back(element->ID);
    return ids;
}

int idAtKey(const CTags& tags, const QString& key)
{
    return tags.ItemByKey(key)->ID;
}

} // namespace

TEST(Collections, KeepTheOrderOfAddingAndTheKeyOfTheTime)
{
    CTags tags;
    EXPECT_EQ(tags.Count(), 0);
    EXPECT_TRUE(idsOf(tags).empty());
    tags.Clear();

    const auto first3 = tag(3);
    for (const auto& element : {tag(7), first3, tag(12), tag(-5)})
        EXPECT_TRUE(tags.Add(element));
    EXPECT_FALSE(tags.Add(tag(3)));
    EXPECT_FALSE(tags.Add(first3));
    EXPECT_FALSE(tags.Add(nullptr));
    EXPECT_EQ(idsOf(tags), std::vector({7, 3, 12, -5}));
    EXPECT_EQ(tags.ItemByKey("3"), first3);
    EXPECT_EQ(tags.ItemByIdx(1)->ID, 7);
    EXPECT_EQ(tags.ItemByIdx(3)->ID, 12);
    EXPECT_EQ(idAtKey(tags, "-5"), -5);

    first3->ID = 30;
    EXPECT_EQ(tags.ItemByKey("3"), first3);

    const std::pair<const char*, int> missing[] = {
        {"03", errorNumber::invalidArgument},        {" 3", errorNumber::invalidArgument},
        {"3 ", errorNumber::invalidArgument},        {"+3", errorNumber::invalidArgument},
        {"30", errorNumber::invalidArgument},        {"", errorNumber::invalidArgument},
        {"4294967299", errorNumber::invalidArgument}};
    for (const auto& [missingKey, number] : missing) {
        const char* key = missingKey;
        EXPECT_EQ(errorOf([&] { tags.ItemByKey(key); }).number(), number) << key;
    }
    for (const int index : {0, 5, -1})
        EXPECT_EQ(errorOf([&] { tags.ItemByIdx(index); }).number(), errorNumber::outOfRange) << index;
    EXPECT_EQ(tags.Count(), 4);
}

TEST(Collections, RemoveByPositionOrByKey)
{
    struct Case {
        const char* what;
        std::function<void(CTags&)> remove;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"the first position", [](CTags& tags) { tags.Remove(1); }, {3, 12}},
        {"position 2", [](CTags& tags) { tags.Remove(2); }, {7, 12}},
        {"the key 12", [](CTags& tags) { tags.Remove("12"); }, {7, 3}},
        {"the key 3, not position 3", [](CTags& tags) { tags.Remove("3"); }, {7, 12}},
        {"position 4, which is not there", [](CTags& tags) { tags.Remove(4); }, {7, 3, 12}},
        {"the key 4, which is not there", [](CTags& tags) { tags.Remove("4"); }, {7, 3, 12}},
    };
    for (const Case& removal : cases) {
        CTags tags;
        for (const int id : {7, 3, 12})
            tags.Add(tag(id));
        try {
            removal.remove(tags);
        } catch (const Error&) {
        }
        EXPECT_EQ(idsOf(tags), removal.left) << removal.what;
        EXPECT_EQ(tags.Count(), int(removal.left.size())) << removal.what;
        for (const int id : removal.left)
            EXPECT_EQ(idAtKey(tags, QString::number(id)), id) << removal.what;
    }
}

TEST(Collections, ClearingLetsGoAndKeepsTheCollectionUsable)
{
    const auto kept = tag(1);
    CTags tags;
    tags.Add(kept);
    tags.Add(tag(2));
    tags.Clear();
    EXPECT_EQ(tags.Count(), 0);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->Text, "1");
    EXPECT_TRUE(tags.Add(kept));
    EXPECT_EQ(tags.ItemByKey("1"), kept);
}

TEST(Collections, CategoriesHaveNoneUnderMinusOne)
{
    const CCategories categories;
    EXPECT_EQ(categories.ItemByKey("-1"), nullptr);
    EXPECT_EQ(errorOf([&] { categories.ItemByKey("-2"); }).number(), errorNumber::invalidArgument);
}

TEST(Collections, ManyElementsAreAddedFoundAndClearedQuickly)
{
    // A collection that searched its elements would need many seconds for this.
    constexpr int count = 200'000;
    const auto start = std::chrono::steady_clock::now();
    CTags tags;
    for (int id = 0; id < count; ++id)
        tags.Add(tag(id));
    for (int id = 0; id < count; id += 7)
        ASSERT_EQ(idAtKey(tags, QString::number(id)), id);
    tags.Clear();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
