#pragma once

#include "project/ParameterDefinitions.h"
#include "project/ParameterField.h"
#include "project/ParameterFieldSource.h"

#include <QString>
#include <array>
#include <vector>

// The two workspace choices that move the upper limits of the range check.
struct TRangeInputs
{
    // The project works in kW: the motor power limit becomes the HP limit x 0.746.
    bool powerUnitKw = false;
    // The incentive unit shows "per HP" / "per kW" (not "per system"): at most 250.
    bool incentivePerPowerUnit = false;
};

// Every number the user types, numbered 1 to 98: limits, decimals, default, current
// value (the staging value between records and fields) and the edit field that shows
// it. An unknown id makes a getter return 0 or an empty text and an operation do nothing.
class TParameterTable
{
public:
    // Creates the parameters of `definitions` in their order, checks them and binds
    // each to the field of its name found in its owner's source (a null source leaves
    // that owner's parameters without fields). An inconsistency shows an error box and
    // returns false with an empty table; the caller then ends the program.
    bool Construct(IParameterFieldSource *workspace, IParameterFieldSource *setup,
                   const std::vector<TParameterDefinition> &definitions = ParameterDefinitions());
    // Binds the parameters of `owner` to the fields of `source` instead, each new field
    // taking the text its old one showed: a window created after the table takes over
    // from the plain-text fields that stood in for it. A field that is missing shows the
    // construction error box and returns false, the table unchanged.
    bool RebindFields(TParameterOwner owner, IParameterFieldSource &source);
    // The text of the error box of the last failed Construct or RebindFields.
    QString ErrorText() const { return errorText_; }
    // "Unknown Error" for an empty text; "; Num = " and the id follow when the id is known (> 0).
    static QString ConstructionMessage(const QString &text, int id);

    bool Exists(int id) const;
    // The ids in creation order.
    std::vector<int> Ids() const;

    float Value(int id) const;
    void SetValue(int id, float value);
    double Default(int id) const;
    // The default formatted when the table was built; "Restore" shows it.
    QString DefaultText(int id) const;
    double Minimum(int id) const;
    double Maximum(int id) const;
    // The decimals every value of the parameter is shown with.
    int Decimals(int id) const;
    TDecimalsRange DecimalsRange(int id) const;
    // The decimals that show and store `value`: Decimals, or more for a parameter that
    // keeps finer values and a value that has them.
    int DecimalsFor(int id, double value) const;
    TParameterOwner Owner(int id) const;
    QString FieldName(int id) const;
    QString Caption(int id) const;
    TParameterUnit Unit(int id) const;
    QString UnitText(int id) const;

    IParameterField *Field(int id) const;
    // The id bound to `field`; 0 when it shows no parameter.
    int IdOfField(const IParameterField *field) const;

    // `value` with thousands separators and the decimals DecimalsFor gives.
    QString FormatValue(int id, double value) const;
    QString FormattedValue(int id) const;
    // The field shows the current value.
    void ShowValue(int id);
    // The field's text read as a number, thousands separators removed; `fallback`
    // when it is not a number or the parameter has no field.
    float ReadField(int id, float fallback) const;

    // Workspace fields := current values, formatted.
    void PushValuesIntoFields();
    // Workspace current values := their fields read as numbers (0 when not a number).
    void PullFieldsIntoValues();

    double EffectiveMaximum(int id, const TRangeInputs &inputs) const;
    // `x` clamped to the limits; `clamped` tells whether it was outside.
    float ClampToRange(int id, float x, const TRangeInputs &inputs, bool &clamped) const;
    // The check on leaving a field: its text read as a number (0 when not a number) is
    // clamped to the limits with a beep and shown formatted. The current value is left
    // alone until the next pull. Returns true when the text was out of range.
    bool CheckRange(int id, const TRangeInputs &inputs);

private:
    struct TParameter
    {
        int id = 0;
        TParameterOwner owner = TParameterOwner::Workspace;
        QString fieldName;
        QString caption;
        TParameterUnit unit = TParameterUnit::Text;
        QString unitText;
        double defaultValue = 0;
        double minimum = 0;
        double maximum = 0;
        int scale = 1;
        int finestScale = 0;
        float value = 0;
        QString defaultText;
        IParameterField *field = nullptr;
    };

    static constexpr std::size_t SlotCount = LastParameterId + 1;

    QString CreateParameters(const TParameterDefinition &definition, int &failedId);
    QString BindFields(IParameterFieldSource *workspace, IParameterFieldSource *setup,
                       int &failedId);
    bool Fail(const QString &text, int id);
    const TParameter *Find(int id) const;
    TParameter *Find(int id);

    std::vector<TParameter> parameters_;
    std::array<int, SlotCount> index_{};
    QString errorText_;
};
