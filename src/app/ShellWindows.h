#pragma once

#include <functional>

class IApplicationSelection;
class IEstimationWorkspace;
class TAboutBox;
class TFormulasWindow;
class TLoading;
class TMultip;
class TProxyForm;

// The windows the main window opens, created after it; none is owned here. A window that
// is missing (nullptr) makes its command do nothing.
struct TShellWindows
{
    TLoading *Loading = nullptr;
    TAboutBox *AboutBox = nullptr;
    TMultip *Multip = nullptr;
    IEstimationWorkspace *Workspace = nullptr;
    IApplicationSelection *ApplicationSelection = nullptr;
    TProxyForm *ProxyForm = nullptr;
    // The formulas windows are created by these at their first use.
    std::function<TFormulasWindow *()> Fm;
    std::function<TFormulasWindow *()> Fm2;
};
