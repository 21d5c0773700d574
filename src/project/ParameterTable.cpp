/*
 * Builds the run-time parameter table from the definition rows, checks each row, binds every
 * parameter to its edit field and then keeps the values, limits and formatting that windows read
 * and write by id. Construct runs the rows through CreateParameters, then BindFields, and only
 * then formats each default, because formatting looks parameters up by id. index_ maps an id
 * straight to its position in parameters_ plus one, with 0 meaning absent, and every lookup goes
 * through Find. Any construction failure clears the whole table, keeps the message in errorText_
 * and shows it as an error. Values are held as float and limits as double.
 */
#include "project/ParameterTable.h"

#include "engine/NumberText.h"
#include "project/UserMessages.h"

namespace {
// The conversion factor applied to the horsepower maximum of MotorPower when the project works in
// kW.
constexpr double KwPerHp = 0.746;
// Replaces the maximum of MotorPowerRebate when the incentive is counted per HP or kW.
constexpr double IncentivePerPowerUnitLimit = 250;

// The construction messages name the routines of the original builder; support
// staff know the boxes by these texts.
const QString SingleInvalid = QStringLiteral("Default.NewPrm(): Invalid Parameter");
const QString FieldMissing = QStringLiteral("Default.New_Prm(): FindComponent() Failed");
const QString FieldNotEdit = QStringLiteral("Default.New_Prm(): cmpEdit Type Cast Failed");
const QString EfficiencyInvalid = QStringLiteral("Default.New_Prm_Efficiency(): Invalid Parameter");
const QString EfficiencyBadType =
    QStringLiteral("Default.New_Prm_Efficiency(): Invalid EfficiencyType");
// These two are returned without a failing id, so their messages carry no "; Num =" part.
const QString FlowInvalid = QStringLiteral("Default.New_Prm_Flow(): Invalid Parameter");
const QString FlowBadFirstIndex = QStringLiteral("Default.New_Prm_Flow(): Invalid FirstIndex");

// Written as negated comparisons so that a NaN limit or default fails them.
bool LimitsConsistent(double minimum, double maximum, double defaultValue, int scale,
                      int finestScale)
{
    // Requires a non-empty range: minimum equal to maximum is rejected as well.
    if (!(minimum < maximum))
        return false;
    if (!(defaultValue >= minimum && defaultValue <= maximum))
        return false;
    // finestScale 0 means no finer scale; otherwise it may not be coarser than scale, e.g. scale
    // 100 with finestScale 10 fails.
    return scale >= 1 && (finestScale == 0 || finestScale >= scale);
}

const QString &InvalidTextOf(TParameterSeries series)
{
    switch (series) {
    case TParameterSeries::Flow:
        return FlowInvalid;
    case TParameterSeries::Efficiency:
        return EfficiencyInvalid;
    case TParameterSeries::Single:
        break;
    }
    // Reached for Single and for any value outside the enum.
    return SingleInvalid;
}

std::size_t Slot(int id)
{
    // Ids index index_ directly, so slot 0 stays unused; callers check 1 to 98 before indexing.
    return static_cast<std::size_t>(id);
}
} // namespace

bool TParameterTable::Construct(IParameterFieldSource *workspace, IParameterFieldSource *setup,
                                const std::vector<TParameterDefinition> &definitions)
{
    // Clearing first lets Construct be called again on a used table without keeping earlier
    // parameters.
    parameters_.clear();
    index_.fill(0);
    errorText_.clear();
    int failedId = 0;
    for (const TParameterDefinition &definition : definitions) {
        const QString error = CreateParameters(definition, failedId);
        // Stops at the first bad row; parameters of earlier rows are dropped by Fail, so no
        // partial table remains.
        if (!error.isEmpty() || failedId != 0)
            return Fail(error, failedId);
    }
    const QString error = BindFields(workspace, setup, failedId);
    if (!error.isEmpty() || failedId != 0)
        return Fail(error, failedId);
    // Done after binding and for every row at once, since FormatValue needs Exists and DecimalsFor
    // to find the id.
    for (TParameter &parameter : parameters_)
        parameter.defaultText = FormatValue(parameter.id, parameter.defaultValue);
    return true;
}

QString TParameterTable::CreateParameters(const TParameterDefinition &definition, int &failedId)
{
    // A flow row may only start at FlowTime1 or FlowPercent1; failedId stays 0 for this and the
    // kind check below.
    if (definition.series == TParameterSeries::Flow && definition.id != ParameterId::FlowTime1 &&
        definition.id != ParameterId::FlowPercent1)
        return FlowBadFirstIndex;
    if (definition.series == TParameterSeries::Efficiency &&
        EfficiencyFirstId(definition.id) == ParameterId::None)
        return EfficiencyBadType;

    const QString &invalid = InvalidTextOf(definition.series);
    const std::vector<int> ids = IdsOf(definition);
    const QStringList names = FieldNamesOf(definition);
    if (definition.defaults.size() != ids.size()) {
        // ids is never empty here after the checks above; the definition id is only a fallback for
        // the message.
        failedId = ids.empty() ? definition.id : ids.front();
        return invalid;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const double defaultValue = definition.defaults[i];
        // Rejects an id outside 1 to 98, an id already taken by an earlier row, or limits the
        // default breaks. Example: a second row for id 4 fails, and Construct reports
        // "Default.NewPrm(): Invalid Parameter; Num = 4".
        if (id < FirstParameterId || id > LastParameterId || index_[Slot(id)] != 0 ||
            !LimitsConsistent(definition.minimum, definition.maximum, defaultValue,
                              definition.scale, definition.finestScale)) {
            failedId = id;
            return invalid;
        }
        TParameter parameter;
        parameter.id = id;
        parameter.owner = definition.owner;
        parameter.fieldName = names[static_cast<qsizetype>(i)];
        parameter.caption = definition.caption;
        parameter.unit = definition.unit;
        parameter.unitText = definition.unitText;
        parameter.defaultValue = defaultValue;
        parameter.minimum = definition.minimum;
        parameter.maximum = definition.maximum;
        parameter.scale = definition.scale;
        parameter.finestScale = definition.finestScale;
        // The working value starts as the default, narrowed to single precision.
        parameter.value = static_cast<float>(defaultValue);
        parameters_.push_back(parameter);
        // Stored as position plus one, so 0 keeps meaning absent; Find subtracts the one again.
        index_[Slot(id)] = static_cast<int>(parameters_.size());
    }
    return QString();
}

QString TParameterTable::BindFields(IParameterFieldSource *workspace, IParameterFieldSource *setup,
                                    int &failedId)
{
    for (TParameter &parameter : parameters_) {
        IParameterFieldSource *source =
            parameter.owner == TParameterOwner::Workspace ? workspace : setup;
        // A null source leaves that owner's parameters unbound; Field then returns nullptr and
        // showing, reading and checking do nothing or fall back.
        if (source == nullptr)
            continue;
        const TParameterFieldLookup lookup = source->FindField(parameter.fieldName);
        if (lookup.field == nullptr) {
            failedId = parameter.id;
            // exists separates a control of that name that is no edit field from a name that is
            // not there at all.
            return lookup.exists ? FieldNotEdit : FieldMissing;
        }
        parameter.field = lookup.field;
    }
    return QString();
}

bool TParameterTable::RebindFields(TParameterOwner owner, IParameterFieldSource &source)
{
    std::vector<IParameterField *> found;
    // A first pass only collects the new fields, so a missing one fails before any parameter has
    // changed and the old bindings stay intact.
    for (const TParameter &parameter : parameters_) {
        if (parameter.owner != owner)
            continue;
        const TParameterFieldLookup lookup = source.FindField(parameter.fieldName);
        if (lookup.field == nullptr) {
            errorText_ =
                ConstructionMessage(lookup.exists ? FieldNotEdit : FieldMissing, parameter.id);
            UserMessages().Show(TMessageKind::Error, errorText_);
            // Unlike Fail, this keeps the table and its old bindings; only errorText_ and the
            // message change.
            return false;
        }
        found.push_back(lookup.field);
    }
    auto next = found.begin();
    // The second pass walks the same owner filter in the same order, so `next` pairs each
    // parameter with the field found for it.
    for (TParameter &parameter : parameters_) {
        if (parameter.owner != owner)
            continue;
        IParameterField *field = *next++;
        // The text of the old field is carried into the new one, so what the user typed survives
        // the rebind; a parameter that had no field starts with whatever the new field holds.
        if (parameter.field != nullptr)
            field->SetText(parameter.field->Text());
        parameter.field = field;
    }
    return true;
}

bool TParameterTable::Fail(const QString &text, int id)
{
    // Leaves an empty table, so every lookup after a failed Construct finds nothing; returning
    // false lets callers return Fail directly.
    parameters_.clear();
    index_.fill(0);
    errorText_ = ConstructionMessage(text, id);
    UserMessages().Show(TMessageKind::Error, errorText_);
    return false;
}

QString TParameterTable::ConstructionMessage(const QString &text, int id)
{
    // An empty text gives "Unknown Error"; a positive id is appended, e.g. "Default.New_Prm():
    // FindComponent() Failed; Num = 11".
    QString message = text.isEmpty() ? QStringLiteral("Unknown Error") : text;
    if (id > 0)
        message += QStringLiteral("; Num = ") + QString::number(id);
    return message;
}

const TParameterTable::TParameter *TParameterTable::Find(int id) const
{
    // The range check comes first so index_ is never read outside ids 1 to 98.
    if (id < FirstParameterId || id > LastParameterId || index_[Slot(id)] == 0)
        return nullptr;
    return &parameters_[static_cast<std::size_t>(index_[Slot(id)] - 1)];
}

TParameterTable::TParameter *TParameterTable::Find(int id)
{
    // Reuses the const lookup so both overloads apply the same range and index rules.
    return const_cast<TParameter *>(static_cast<const TParameterTable *>(this)->Find(id));
}

bool TParameterTable::Exists(int id) const
{
    return Find(id) != nullptr;
}

std::vector<int> TParameterTable::Ids() const
{
    std::vector<int> ids;
    // Ids in creation order, the order of the definition rows.
    for (const TParameter &parameter : parameters_)
        ids.push_back(parameter.id);
    return ids;
}

float TParameterTable::Value(int id) const
{
    const TParameter *parameter = Find(id);
    // Like the getters below, an unknown id yields a neutral value (0, empty text, Workspace or
    // Text) instead of failing.
    return parameter ? parameter->value : 0.0f;
}

void TParameterTable::SetValue(int id, float value)
{
    if (TParameter *parameter = Find(id))
        parameter->value = value;
}

double TParameterTable::Default(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->defaultValue : 0.0;
}

QString TParameterTable::DefaultText(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->defaultText : QString();
}

double TParameterTable::Minimum(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->minimum : 0.0;
}

double TParameterTable::Maximum(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->maximum : 0.0;
}

int TParameterTable::Decimals(int id) const
{
    const TParameter *parameter = Find(id);
    // Only the fewest decimals of the scale; finestScale is ignored here, unlike DecimalsRange.
    return parameter ? DecimalsOfScale(parameter->scale) : 0;
}

TDecimalsRange TParameterTable::DecimalsRange(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? TDecimalsRange::OfScales(parameter->scale, parameter->finestScale)
                     : TDecimalsRange();
}

int TParameterTable::DecimalsFor(int id, double value) const
{
    // Unknown ids get the {0, 0} range and therefore whole numbers.
    return DecimalsRange(id).For(value);
}

TParameterOwner TParameterTable::Owner(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->owner : TParameterOwner::Workspace;
}

QString TParameterTable::FieldName(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->fieldName : QString();
}

QString TParameterTable::Caption(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->caption : QString();
}

TParameterUnit TParameterTable::Unit(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->unit : TParameterUnit::Text;
}

QString TParameterTable::UnitText(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->unitText : QString();
}

IParameterField *TParameterTable::Field(int id) const
{
    const TParameter *parameter = Find(id);
    return parameter ? parameter->field : nullptr;
}

int TParameterTable::IdOfField(const IParameterField *field) const
{
    // A linear search by pointer; a null or unbound field gives 0, which is no parameter id.
    if (field == nullptr)
        return 0;
    for (const TParameter &parameter : parameters_) {
        if (parameter.field == field)
            return parameter.id;
    }
    return 0;
}

QString TParameterTable::FormatValue(int id, double value) const
{
    // Unknown ids give empty text; known ones get as many decimals as the value needs, within the
    // parameter's range.
    if (!Exists(id))
        return QString();
    return QString::fromStdString(FormatNumber(value, 0, DecimalsFor(id, value), 0));
}

QString TParameterTable::FormattedValue(int id) const
{
    return FormatValue(id, Value(id));
}

void TParameterTable::ShowValue(int id)
{
    // Unbound parameters are skipped without a message.
    if (IParameterField *field = Field(id))
        field->SetText(FormattedValue(id));
}

float TParameterTable::ReadField(int id, float fallback) const
{
    const IParameterField *field = Field(id);
    if (field == nullptr)
        return fallback;
    // The fallback is returned when there is no field and is handed to ParseFloat for the text.
    return ParseFloat(field->Text().toStdString(), 0, fallback);
}

void TParameterTable::PushValuesIntoFields()
{
    for (const TParameter &parameter : parameters_) {
        // Only workspace fields are written; program setup fields keep their text.
        if (parameter.owner == TParameterOwner::Workspace)
            ShowValue(parameter.id);
    }
}

void TParameterTable::PullFieldsIntoValues()
{
    for (TParameter &parameter : parameters_) {
        // Unbound workspace parameters keep their value; bound ones are read with 0 as the
        // fallback.
        if (parameter.owner == TParameterOwner::Workspace && parameter.field != nullptr)
            parameter.value = ReadField(parameter.id, 0.0f);
    }
}

double TParameterTable::EffectiveMaximum(int id, const TRangeInputs &inputs) const
{
    double maximum = Maximum(id);
    // Limits are kept in HP, so in kW the MotorPower maximum 5000 becomes 5000 * 0.746 = 3730.
    if (id == ParameterId::MotorPower && inputs.powerUnitKw)
        maximum *= KwPerHp;
    // The per-system maximum 9999 gives way to 250 when the incentive is counted per HP or kW;
    // other ids keep the table maximum.
    if (id == ParameterId::MotorPowerRebate && inputs.incentivePerPowerUnit)
        maximum = IncentivePerPowerUnitLimit;
    return maximum;
}

float TParameterTable::ClampToRange(int id, float x, const TRangeInputs &inputs,
                                    bool &clamped) const
{
    clamped = false;
    // Unknown ids are never clamped and give back the input.
    if (!Exists(id))
        return x;
    // Limits in single precision like the value, so that typing a limit such as 0.7
    // (not exact in binary) is not taken as out of range.
    const float maximum = static_cast<float>(EffectiveMaximum(id, inputs));
    const float minimum = static_cast<float>(Minimum(id));
    // The maximum is tested first; a value above it is clamped there.
    if (x > maximum) {
        clamped = true;
        return maximum;
    }
    // The negated test also catches NaN, which becomes the minimum.
    if (!(x >= minimum)) {
        clamped = true;
        return minimum;
    }
    return x;
}

bool TParameterTable::CheckRange(int id, const TRangeInputs &inputs)
{
    IParameterField *field = Field(id);
    // Without a field there is nothing to check and no beep.
    if (field == nullptr)
        return false;
    bool clamped = false;
    // Example: 30 typed into Hours per Day is clamped to 24 and beeps, and the field then shows
    // "24".
    const float x = ClampToRange(id, ReadField(id, 0.0f), inputs, clamped);
    if (clamped)
        UserMessages().Beep();
    // The text is rewritten even when nothing was clamped, so the field always shows the parsed
    // value in the table's format.
    field->SetText(FormatValue(id, x));
    return clamped;
}
