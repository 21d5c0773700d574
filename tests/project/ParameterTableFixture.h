/*
 * A test fixture that builds the built-in parameter table on plain-text fields for both owners,
 * while scripted user messages and saved number separators are in place for the whole test.
 * Build() must be called before the field helpers are used.
 */
#pragma once

#include "SeparatorsGuard.h"
#include "common/ScriptedUserMessages.h"
#include "project/ParameterTable.h"
#include "project/TextParameterFieldSource.h"

#include <gtest/gtest.h>
#include <memory>

// The built-in table bound to plain-text fields of both windows, with scripted messages.
class ParameterTableFixture : public ::testing::Test
{
protected:
    void Build()
    {
        workspace = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        setup = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
        ASSERT_TRUE(table.Construct(workspace.get(), setup.get()))
            << table.ErrorText().toStdString();
    }

    QString WorkspaceText(int id) { return workspace->Field(WorkspaceFieldName(id))->Text(); }
    void SetWorkspaceText(int id, const QString &text)
    {
        workspace->Field(WorkspaceFieldName(id))->SetText(text);
    }

    TSeparatorsGuard separators;
    TScriptedUserMessages messages;
    // Declared after messages, so it is built after it and removed before it, and the table,
    // declared last, is destroyed first.
    TUserMessagesScope messagesScope{messages};
    std::unique_ptr<TTextParameterFieldSource> workspace;
    std::unique_ptr<TTextParameterFieldSource> setup;
    TParameterTable table;
};
