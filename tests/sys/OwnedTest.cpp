#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sys/Owned.h"

namespace {
std::vector<std::string> gone;

struct Probe;
OwnedOrder order;
Owned<Probe> a{&order}, b{&order}, c{&order};

// Enters its slot from its constructor, as the registries' classes do.
struct Probe {
  Owned<Probe>& slot;
  std::string name;
  Probe(Owned<Probe>& s, std::string n) : slot(s), name(std::move(n)) { slot.Enter(this); }
  ~Probe() {
    gone.push_back(name);
    slot.Leave(this);
  }
};

struct Registry : ::testing::Test {
  void SetUp() override { gone.clear(); }
  void TearDown() override { order.DropAll(); }
};
}  // namespace

TEST_F(Registry, FreesInReverseOfBuildOrderAndForgetsBorrowedEntries) {
  a.Make(a, "a");
  Probe local(b, "b");  // borrowed: the registry must not free it
  c.Make(c, "c");
  ASSERT_EQ(b.get(), &local);
  EXPECT_TRUE(a.Owns());
  EXPECT_FALSE(b.Owns());
  order.DropAll();
  EXPECT_EQ(gone, (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_EQ(b.get(), nullptr);
  EXPECT_EQ(c.get(), nullptr);
  EXPECT_TRUE(order.Empty());
}

TEST_F(Registry, ANewEntryFreesTheOwnedOneAndAnEntryDeletedElsewhereLeaves) {
  a.Make(a, "first");
  Probe* second = a.Make(a, "second");
  EXPECT_EQ(gone, (std::vector<std::string>{"first"}));
  EXPECT_EQ(a.get(), second);
  // Rebuilt, the slot moves to the end of the order: b is built after it once, then a again.
  b.Make(b, "b");
  a.Make(a, "third");
  gone.clear();
  order.DropAll();
  EXPECT_EQ(gone, (std::vector<std::string>{"third", "b"}));

  // An owned object deleted by someone else takes itself out; nothing is freed twice.
  Probe* p = c.Make(c, "c");
  delete p;
  EXPECT_EQ(c.get(), nullptr);
  EXPECT_FALSE(c.Owns());
  c.Drop();
  EXPECT_EQ(gone.back(), "c");
  EXPECT_EQ(std::count(gone.begin(), gone.end(), "c"), 1);
}
