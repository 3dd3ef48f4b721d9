// The document settings a new order starts with, from its data set.
#include <gtest/gtest.h>

#include "dataset/data_set.h"
#include "documents/document_defaults.h"

namespace ei {
namespace {

TEST(DefaultDocumentSettings, TheDataSetGivesTheBuildLimit) {
    DataSet set = factoryDataSet();
    EXPECT_EQ(defaultDocumentSettings(set), DocumentSettings{});
    set.buildLimit = 1.1;
    DocumentSettings expected;
    expected.buildLimit = 1.1;
    EXPECT_EQ(defaultDocumentSettings(set), expected);
}

}  // namespace
}  // namespace ei
