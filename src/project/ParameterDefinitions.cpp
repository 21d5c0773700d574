#include "project/ParameterDefinitions.h"

namespace {
using Series = TParameterSeries;
using Owner = TParameterOwner;
using Unit = TParameterUnit;

TParameterDefinition Workspace(int id, const QString &caption, Unit unit, const QString &unitText,
                               double defaultValue, double minimum, double maximum, int scale)
{
    return {Series::Single, id,      Owner::Workspace, QString(), caption, unit, unitText,
            {defaultValue}, minimum, maximum,          scale};
}

TParameterDefinition Setup(int id, const QString &field, const QString &caption, Unit unit,
                           const QString &unitText, double defaultValue, double minimum,
                           double maximum, int scale)
{
    return {Series::Single, id,       Owner::ProgramSetup, field,   caption,
            unit,           unitText, {defaultValue},      minimum, maximum,
            scale};
}

TParameterDefinition Flow(int firstId, std::vector<double> defaults)
{
    return {Series::Flow,
            firstId,
            Owner::Workspace,
            QString(),
            QString(),
            Unit::Text,
            QStringLiteral("%"),
            std::move(defaults),
            0,
            100,
            1};
}

TParameterDefinition Efficiency(int kind, const QString &prefix, const QString &caption,
                                std::vector<double> defaults)
{
    return {Series::Efficiency,
            kind,
            Owner::ProgramSetup,
            prefix,
            caption,
            Unit::Text,
            QString(),
            std::move(defaults),
            0,
            1,
            10000};
}

std::vector<double> DamperOrValveCurve()
{
    return {1, 0.7683, 0.5725, 0.4098, 0.2789, 0.1767, 0.1012, 0.049, 0.0179, 0.0033};
}

std::vector<double> InletVaneCurve()
{
    return {1, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.01};
}

std::vector<double> CustomCurve()
{
    return std::vector<double>(FlowPointCount, 1.0);
}

std::vector<TParameterDefinition> BuildDefinitions()
{
    const QString none;
    const QString percent = QStringLiteral("%");
    const QString hours = QStringLiteral("Hours");
    // The order is the creation order, which the program has always used. Columns: id,
    // (setup field,) caption, unit, unit text, default, minimum, maximum, scale.
    // clang-format off
    return {
        Workspace(1, QStringLiteral("Hours per Day:"), Unit::Text, hours, 24, 1, 24, 1),
        Workspace(2, QStringLiteral("Days per Week:"), Unit::Text, QStringLiteral("Days"), 7, 1, 7, 1),
        Workspace(3, QStringLiteral("Weeks per Year:"), Unit::Text, QStringLiteral("Weeks"), 52, 1, 52, 1),
        Workspace(4, QStringLiteral("Cost per kWh:"), Unit::Currency, none, 0.1, 0, 10, 100),
        Workspace(5, QStringLiteral("Alternate Rate:"), Unit::Currency, none, 0.1, 0, 10, 100),
        Workspace(6, QStringLiteral("Demand Charge:"), Unit::Currency, none, 0, 0, 100, 100),
        Workspace(13, QStringLiteral("Utility Rebate:"), Unit::Currency, none, 0, 0, 100, 100),
        Workspace(8, QStringLiteral("Power:"), Unit::MotorPower, none, 20, 0.2, 5000, 10),
        Workspace(9, QStringLiteral("FLA:"), Unit::Text, QStringLiteral("A"), 4, 0, 2000, 10),
        Workspace(10, QStringLiteral("Efficiency:"), Unit::Text, percent, 95, 50, 100, 10),
        Setup(11, QStringLiteral("VfdE100"), QStringLiteral("AFD / Inverter"), Unit::Text, percent, 97, 50, 100, 10),
        Workspace(12, QStringLiteral("Drive Cost:"), Unit::Currency, none, 3000, 0, 1000000, 1),
        Workspace(7, QStringLiteral("Utility Rebate:"), Unit::Currency, none, 0, 0, 99999, 10),
        Workspace(14, QStringLiteral("Install Cost:"), Unit::Currency, none, 0, 0, 1000000, 1),
        Workspace(15, QStringLiteral("# Systems:"), Unit::Text, none, 1, 1, 100, 1),
        Flow(16, {1, 2, 9, 17, 24, 17, 13, 11, 6, 0}),
        Flow(26, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}),
        Workspace(36, QStringLiteral("Min. Head:"), Unit::Head, none, 10, 0, 1000, 10),
        Workspace(37, QStringLiteral("Hours per Year:"), Unit::Text, hours, 8760, 0, 8760, 1),
        Setup(38, QStringLiteral("CfpLbs"), QStringLiteral("User Defined"), Unit::Weight, none, 1, 0, 2, 1000),
        Setup(39, QStringLiteral("CfpLbs1"), QStringLiteral("Coal"), Unit::Weight, none, 0.705, 0, 2, 1000),
        Setup(40, QStringLiteral("CfpLbs2"), QStringLiteral("Natural Gas"), Unit::Weight, none, 0.419, 0, 2, 1000),
        Setup(41, QStringLiteral("CfpLbs3"), QStringLiteral("Oil"), Unit::Weight, none, 0.55, 0, 2, 1000),
        Efficiency(4, QStringLiteral("DE"), QStringLiteral("Outlet Damper"), DamperOrValveCurve()),
        Efficiency(2, QStringLiteral("IvE"), QStringLiteral("Inlet Vane"), InletVaneCurve()),
        Efficiency(5, QStringLiteral("VaE"), QStringLiteral("Throttling Valve"), DamperOrValveCurve()),
        Efficiency(0, QStringLiteral("C1E"), QStringLiteral("Custom Control 1"), CustomCurve()),
        Efficiency(1, QStringLiteral("C2E"), QStringLiteral("Custom Control 2"), CustomCurve()),
        Workspace(92, QStringLiteral("Utility Incentive:"), Unit::IncentivePerUnit, none, 0, 0, 9999, 10),
        // The calculation reads the drive motor efficiency as a percentage (0: not given),
        // so the field accepts 0 to 100.
        Workspace(93, QStringLiteral(":"), Unit::Text, percent, 0, 0, 100, 10),
        Workspace(94, QStringLiteral("Times Rewound:"), Unit::Text, none, 0, 0, 10, 1),
        Workspace(95, QStringLiteral(":"), Unit::Currency, none, 0, 0, 1000000, 1),
        Workspace(96, QStringLiteral("RPM:"), Unit::Text, none, 0, 0, 3600, 1),
        Workspace(97, QStringLiteral("Eff. Lost/Rewind:"), Unit::Text, percent, 0, 0, 5, 1),
    };
    // clang-format on
}
} // namespace

const std::vector<TParameterDefinition> &ParameterDefinitions()
{
    static const std::vector<TParameterDefinition> definitions = BuildDefinitions();
    return definitions;
}

int DecimalsOfScale(double scale)
{
    if (scale <= 1)
        return 0;
    if (scale <= 10)
        return 1;
    if (scale <= 100)
        return 2;
    if (scale <= 1000)
        return 3;
    return 4;
}

QString WorkspaceFieldName(int id)
{
    return QStringLiteral("A1%1").arg(id, 2, 10, QLatin1Char('0'));
}

int EfficiencyFirstId(int kind)
{
    switch (kind) {
    case 0:
        return 72;
    case 1:
        return 82;
    case 2:
        return 52;
    case 4:
        return 42;
    case 5:
        return 62;
    default:
        return 0;
    }
}

int FlowPercentOfPoint(int point)
{
    return 110 - 10 * point;
}

std::vector<int> IdsOf(const TParameterDefinition &definition)
{
    int first = definition.id;
    int count = FlowPointCount;
    switch (definition.series) {
    case TParameterSeries::Single:
        count = 1;
        break;
    case TParameterSeries::Flow:
        break;
    case TParameterSeries::Efficiency:
        first = EfficiencyFirstId(definition.id);
        if (first == 0)
            return {};
        break;
    }
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

QStringList FieldNamesOf(const TParameterDefinition &definition)
{
    QStringList names;
    const std::vector<int> ids = IdsOf(definition);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (definition.field.isEmpty())
            names.append(WorkspaceFieldName(ids[i]));
        else if (definition.series == TParameterSeries::Single)
            names.append(definition.field);
        else
            names.append(definition.field +
                         QString::number(FlowPercentOfPoint(static_cast<int>(i) + 1)));
    }
    return names;
}
