#include "project/ProjectFileKeys.h"

#include "project/ParameterDefinitions.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Kind = TSystemFieldKind;
using Format = TItemKeyFormat;

// The format a key must have to carry a field of this kind.
Format FormatOfField(const TSystemFieldInfo &field)
{
    switch (field.Kind) {
    case Kind::Flag:
        return field.PerPoint ? Format::PeakList : Format::Flag;
    case Kind::Integer16:
    case Kind::Integer32:
        return field.PerPoint ? Format::IntegerList : Format::Integer;
    case Kind::Amount:
        return Format::Real;
    case Kind::Text:
        return field.PerPoint ? Format::LabelList : Format::Text;
    }
    return Format::Text;
}

std::set<int> DefinedIds()
{
    std::set<int> ids;
    for (const TParameterDefinition &definition : ParameterDefinitions()) {
        for (int id : IdsOf(definition))
            ids.insert(id);
    }
    return ids;
}

// A field added to the record and to the key table must agree with itself: the key's
// format fits the field, reals have a parameter for their decimals, integers limits.
TEST(ProjectFileKeys, EveryKeyFitsItsFieldAndItsLimits)
{
    const std::set<int> ids = DefinedIds();
    for (const TItemKeyInfo &info : ItemKeys()) {
        SCOPED_TRACE(info.Name.data());
        EXPECT_EQ(&ItemKeyInfo(info.Key), &info);
        if (info.Field) {
            const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
            EXPECT_EQ(info.Format, FormatOfField(field));
            EXPECT_EQ(ItemKeyOfField(*info.Field), &info);
        } else {
            EXPECT_EQ(info.Scope, TItemKeyScope::Project);
        }
        if (info.Entry != ParameterId::None) {
            EXPECT_TRUE(ids.count(info.Entry)) << info.Entry;
        }
        if (info.Format == Format::Real || info.Format == Format::IntegerList) {
            EXPECT_NE(info.Entry, ParameterId::None);
        }
        if (info.Format == Format::Integer && info.Entry == ParameterId::None) {
            EXPECT_LT(info.Minimum, info.Maximum);
        }
        EXPECT_EQ(info.Label.isEmpty(), info.Format == Format::Text);
    }
}

// Every input of the record travels through the file, except the two that follow
// another key.
TEST(ProjectFileKeys, EverySystemFieldHasAKey)
{
    for (const TSystemFieldInfo &field : SystemFields()) {
        SCOPED_TRACE(std::string(field.Name));
        const bool derived =
            field.Field == TSystemField::AcrossTheLine || field.Field == TSystemField::MotorPowerKw;
        EXPECT_EQ(ItemKeyOfField(field.Field) == nullptr, derived);
    }
}

} // namespace
