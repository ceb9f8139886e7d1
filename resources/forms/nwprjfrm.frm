# The project header. Fields in the order of the header record.
form nwprjfrm title=" Project header " help="NWPRJFRM" fm_load=0x2800 fm_flags=0xa2
  ret_level=1 beg=SetToBegining
window rb=1 cb=0 re=22 ce=79 border=2 att=21 bdr_att=13 title_att=3
msgwin rows=1 cols=80 att=6

text "Date created (YYYYMMDD)" rb=1 cb=2 att=21 link=1
field date_created rb=1 cb=27 picture="99999999" link=1 act_att=5 inact_att=4 skip_att=17 datetimefmt="YYYYMMDD"
  help="DATE_CREATED" fld_load=0x1 msg="Date the project was created, 8 digits YYYYMMDD, e.g. 19951115"
text "Job code" rb=1 cb=48 att=21 link=2
field job_code rb=1 cb=68 picture="!!" link=2 act_att=5 inact_att=4 skip_att=17
  help="JOB_CODE" fld_load=0x1 msg="Job code, 2 characters, e.g. GV"

text "Project title" rb=3 cb=2 att=21 link=3
field prj_title rb=4 cb=2 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" link=3 act_att=5 inact_att=4 skip_att=17
  help="PRJ_TITLE" fld_load=0x1 msg="Title of the project, up to 70 characters"

text "Agency abbreviation" rb=6 cb=2 att=21 link=4
field sub_ag_abb rb=6 cb=27 picture="!!!!!!" link=4 act_att=5 inact_att=4 skip_att=17
  help="SUB_AG_ABB" fld_load=0x1 msg="Abbreviation of the submitting agency, up to 6 characters, e.g. NGS"
text "Agency name" rb=7 cb=2 att=21 link=5
field sub_agency rb=7 cb=27 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" link=5 act_att=5 inact_att=4 skip_att=17
  help="SUB_AGENCY" fld_load=0x1 msg="Full name of the submitting agency, up to 42 characters"

text "Start date (YYMMDD)" rb=9 cb=2 att=21 link=6
field st_date rb=9 cb=27 picture="999999" link=6 act_att=5 inact_att=4 skip_att=17 datetimefmt="YYMMDD"
  help="ST_DATE" fld_load=0x1 msg="First day of the survey, 6 digits YYMMDD, e.g. 951101"
text "End date (YYMMDD)" rb=9 cb=48 att=21 link=7
field end_date rb=9 cb=68 picture="999999" link=7 act_att=5 inact_att=4 skip_att=17 datetimefmt="YYMMDD"
  help="END_DATE" fld_load=0x1 msg="Last day of the survey, 6 digits YYMMDD, e.g. 951130"

text "Responsible person" rb=10 cb=2 att=21 link=8
field cop_name rb=10 cb=27 picture="XXXXXXXXXXXXXXXXXX" link=8 act_att=5 inact_att=4 skip_att=17
  help="COP_NAME" fld_load=0x1 msg="Name of the person responsible for the project, up to 18 characters"
text "Initials" rb=10 cb=48 att=21 link=9
field cop_init rb=10 cb=68 picture="UUU" link=9 act_att=5 inact_att=4 skip_att=17
  help="COP_INIT" fld_load=0x1 msg="Initials of the responsible person, up to 3 letters, e.g. JRS"

text "Survey type" rb=12 cb=2 att=21 link=10
field type_survey rb=12 cb=27 picture="!" link=10 act_att=5 inact_att=4 skip_att=17
  help="TYPE_SURVEY" fld_load=0x1 msg="Survey type code, 1 character"
text "State code" rb=12 cb=48 att=21 link=11
field st_code rb=12 cb=68 picture="!!" link=11 act_att=5 inact_att=4 skip_att=17
  help="ST_CODE" fld_load=0x1 msg="State code, 2 characters, e.g. MD"
text "Order and class" rb=13 cb=2 att=21 link=12
field orcl_survey rb=13 cb=27 picture="!!" link=12 act_att=5 inact_att=4 skip_att=17
  help="ORCL_SURVEY" fld_load=0x1 msg="Order and class of the survey, 2 characters"

text "Datum (F2: the list)" rb=15 cb=2 att=21 link=13
# A datum taken from the list moves on (0x8), so that its check fills the ellipsoid at once.
field datum_name rb=15 cb=27 picture="!!!!!!!!!!!!!!!!!!!!!!!!!" link=13 act_att=5 inact_att=4 skip_att=17
  fld_flags=0x8
  end=TypeSurveyVal help="DATUM_NAME" fld_load=0x1
  msg="Geodetic datum: press F2 and choose one of the four names"
  clist kwd="DATUM" rb=9 cb=26 rows=4 title=" Datum " act_att=16 att=15 bdr_att=15 help="DATUM_NAME" cl_load=0x4
text "Ellipsoid" rb=16 cb=2 att=21 link=14
# The ellipsoid is the datum's own: shown, skipped (0x4), never typed into.
field ellipsoid rb=16 cb=27 picture="!!!!!!!!!!!!!!!" link=14 act_att=5 inact_att=4 skip_att=17
  fld_flags=0x4 help="ELLIPSOID" fld_load=0x1 msg="Ellipsoid of the datum, filled in when a datum is chosen"

button " Save " rb=18 cb=28 act=save_header act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="SAVE" fld_load=0x1 msg="Write the header records into the working file"
button " Quit " rb=18 cb=44 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="QUIT" fld_load=0x1 msg="Leave the form without saving"
