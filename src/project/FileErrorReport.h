#pragma once

// When `failed`, shows the warning "File Error." (OK) and returns true; otherwise false.
bool ReportFileError(bool failed);
