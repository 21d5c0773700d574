#pragma once

#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "project/TextParameterFieldSource.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// One run of the program as the setup sees it: a project, a project analysis with its
// start values, a parameter table with plain-text setup fields and a store in `iniFile`.
struct TSetupWorld
{
    explicit TSetupWorld(const QString &iniFile) : store(iniFile)
    {
        analysis.SetStartupDefaults();
        parameters.Construct(nullptr, fields.get());
    }

    bool created = false;
    TNrxEnergyProjectAnalysis analysis{created};
    TProject project;
    std::unique_ptr<TTextParameterFieldSource> fields =
        TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    TParameterTable parameters;
    TReg store;
    TProgramSetup setup{project, analysis, parameters, store};
};

// A fresh store and world per test, every feature switch enabled, beeps counted.
class ProgramSetupTest : public ::testing::Test
{
protected:
    ProgramSetupTest() { FeatureSwitches() = TFeatureSwitches::FromList({}); }
    ~ProgramSetupTest() override { FeatureSwitches() = savedSwitches_; }

    QString IniFile() const { return dir_.filePath(QStringLiteral("setup.ini")); }

    TFeatureSwitches savedSwitches_ = FeatureSwitches();
    QTemporaryDir dir_;
    TSetupWorld world_{IniFile()};
    TProgramSetup &setup_ = world_.setup;
    TNrxEnergyProjectAnalysis &analysis_ = world_.analysis;
    TProject &project_ = world_.project;
    TReg &store_ = world_.store;
    TScriptedUserMessages messages_;
    TUserMessagesScope messagesScope_{messages_};
};

inline constexpr int Fan = 1;
inline constexpr int Pump = 2;
inline constexpr int CoolingTower = 3;
