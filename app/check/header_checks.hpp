#pragma once
// The checks of the project's header records.
#include "check/check_table.hpp"

// The header record, "*10*", "*12*" and "*13*" missing or not the first four records.
void check_header_records_first(const CheckContext& context, Report& report);
// The project's start date after its end date.
void check_project_dates_order(const CheckContext& context, Report& report);
void check_job_code_blank(const CheckContext& context, Report& report);
void check_agency_abbreviation_blank(const CheckContext& context, Report& report);
