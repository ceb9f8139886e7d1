# Weather at the start and at the end of an occupation, with the units of the readings.
# Fields in the order of the weather record: row by row, start, end, unit.
form weathrfm title=" Weather " help="WEATHRFM" fm_load=0x2800 fm_flags=0x22 beg=SetToBegining
window rb=5 cb=8 re=17 ce=71 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "Start" rb=1 cb=26 att=3
text "End" rb=1 cb=36 att=3
text "Unit" rb=1 cb=46 att=3

text "Dry-bulb temperature" rb=2 cb=2 att=21 link=1
field start_dry_bulb rb=2 cb=26 picture="####" link=1 act_att=5 inact_att=4 skip_att=17
  label="start dry-bulb"
  help="DRY_BULB" fld_load=0x1 msg="Dry-bulb temperature at the start, 4 characters, e.g. 21.5"
field end_dry_code rb=2 cb=36 picture="####" act_att=5 inact_att=4 skip_att=17
  label="end dry-bulb"
  help="DRY_BULB" fld_load=0x1 msg="Dry-bulb temperature at the end, 4 characters, e.g. 23.0"
field dry_temp_code rb=2 cb=46 picture="U" act_att=5 inact_att=4 skip_att=17
  label="dry-bulb unit" fld_flags=0x8
  help="DRY_TEMP_CODE" fld_load=0x1 msg="Unit of the dry-bulb temperatures: C or F (F2: the list)"
  clist kwd="TEMP UNIT" rows=2 cols=21 act_att=16 att=15 bdr_att=15 help="DRY_TEMP_CODE" cl_load=0x4 cl_flags=0x1
text "Wet-bulb temperature" rb=3 cb=2 att=21 link=2
field start_wet_bulb rb=3 cb=26 picture="####" link=2 act_att=5 inact_att=4 skip_att=17
  label="start wet-bulb"
  help="WET_BULB" fld_load=0x1 msg="Wet-bulb temperature at the start, 4 characters, e.g. 18.0"
field end_wet_bulb rb=3 cb=36 picture="####" act_att=5 inact_att=4 skip_att=17
  label="end wet-bulb"
  help="WET_BULB" fld_load=0x1 msg="Wet-bulb temperature at the end, 4 characters, e.g. 19.5"
field wet_temp_code rb=3 cb=46 picture="U" act_att=5 inact_att=4 skip_att=17
  label="wet-bulb unit" fld_flags=0x8
  help="WET_TEMP_CODE" fld_load=0x1 msg="Unit of the wet-bulb temperatures: C or F (F2: the list)"
  clist kwd="TEMP UNIT" rows=2 cols=21 act_att=16 att=15 bdr_att=15 help="WET_TEMP_CODE" cl_load=0x4 cl_flags=0x1
text "Relative humidity (%)" rb=4 cb=2 att=21 link=3
field start_humid rb=4 cb=26 picture="999" link=3 act_att=5 inact_att=4 skip_att=17
  label="start humidity" fld_flags=0x10 val=check_humidity
  help="HUMID" fld_load=0x1 msg="Relative humidity at the start in percent, 3 digits, e.g. 065"
field end_humid rb=4 cb=36 picture="999" act_att=5 inact_att=4 skip_att=17
  label="end humidity" fld_flags=0x10 val=check_humidity
  help="HUMID" fld_load=0x1 msg="Relative humidity at the end in percent, 3 digits, e.g. 070"
text "Barometric pressure" rb=5 cb=2 att=21 link=4
field start_b_press rb=5 cb=26 picture="######" link=4 act_att=5 inact_att=4 skip_att=17
  label="start pressure"
  help="B_PRESS" fld_load=0x1 msg="Barometric pressure at the start, 6 characters, e.g. 1013.2"
field end_b_press rb=5 cb=36 picture="######" act_att=5 inact_att=4 skip_att=17
  label="end pressure"
  help="B_PRESS" fld_load=0x1 msg="Barometric pressure at the end, 6 characters, e.g. 1012.8"
field b_press_code rb=5 cb=46 picture="UU" act_att=5 inact_att=4 skip_att=17
  label="pressure unit" fld_flags=0x8
  help="B_PRESS_CODE" fld_load=0x1 msg="Unit of the pressures: MB, IN or MM (F2: the list)"
  clist kwd="PRESS UNIT" rows=3 cols=25 act_att=16 att=15 bdr_att=15 help="B_PRESS_CODE" cl_load=0x4 cl_flags=0x1
text "Weather code" rb=6 cb=2 att=21 link=5
field st_winfo_code rb=6 cb=26 picture="!!!!!" link=5 act_att=5 inact_att=4 skip_att=17
  label="start weather"
  help="WINFO_CODE" fld_load=0x1 msg="Weather code at the start, 5 characters"
field end_winfo_code rb=6 cb=36 picture="!!!!!" act_att=5 inact_att=4 skip_att=17
  label="end weather"
  help="WINFO_CODE" fld_load=0x1 msg="Weather code at the end, 5 characters"

text "Units: C or F for temperatures; MB, IN or MM for pressure." rb=8 cb=2 att=21
button " Done " rb=10 cb=28 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="DONE" fld_load=0x1 msg="Back to the occupation with these readings"
