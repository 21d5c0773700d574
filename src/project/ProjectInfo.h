#pragma once

#include <QString>
#include <cstdint>

// Who the customer is and who prepared the estimate. All empty in a new project.
struct TCustomerInfo
{
    QString ProjectName;
    QString Contact;
    QString Company;
    QString Title;
    QString Address;
    QString City;
    QString StateCode;
    QString Zip;
    QString Country;
    QString TelArea;
    QString TelNum;
    QString FaxNum;
    QString Email;

    bool operator==(const TCustomerInfo &) const = default;
};

// The customer's tariff, valid for every system of the project. The incentive rebate
// and its interval live in the project analysis; everything else here.
struct TUtilityInfo
{
    QString UtilityName;
    float UtilityRate = 0.10f;
    float UtilityAlternateRate = 0.10f;
    float DemandCharge = 0.0f;
    std::int32_t DemandChargeUnit = 0; // 0 kW, 1 kVA

    bool operator==(const TUtilityInfo &) const = default;
};

// The user's own currency symbol has at most this many characters.
inline constexpr int CustomCurrencyLength = 3;

// Project settings that are neither in the project analysis nor in the parameter table.
struct TProjectGlobals
{
    std::int32_t CurrencyMode = 1; // 0 Euro, 1 Dollar, 2 Pound Sterling, 3 user defined
    QString CustomCurrency = QStringLiteral("-");
    std::int32_t DimensionMode = 0; // 0 English units, 1 metric
    QString CarbonFootprintTitle;
    bool Custom1Selected = false;
    bool Custom2Selected = false;
    QString Custom1Title = QStringLiteral("Custom 1");
    QString Custom2Title = QStringLiteral("Custom 2");
    bool DamperSelected = true;
    bool InletVaneSelected = true;
    bool ValveSelected = true;
    bool AutoPowerUnit = false;

    bool operator==(const TProjectGlobals &) const = default;
};

// What the file reader stages while reading: the customer, utility and rebate values and
// the project type of the file. The member defaults are the reset state of every pass; the
// project document takes the record over after a successful open.
struct TLoadedProjectInfo
{
    TCustomerInfo Customer;
    QString UtilityName;
    float UtilityRate = 0;
    float UtilityAlternateRate = 0;
    float DemandCharge = 0;
    float DemandChargeRebate = 0;
    float IncentiveRebate = 0;
    float MotorPowerRebate = 0;
    std::int16_t IncentiveRebateInterval = 1;
    std::int16_t MotorPowerRebateInterval = 1;
    std::int32_t MotorPowerRebatePer = 0;
    std::int32_t DemandChargeUnit = 0;
    std::int32_t ProjectType = -1; // -1 not chosen yet

    bool operator==(const TLoadedProjectInfo &) const = default;
};
