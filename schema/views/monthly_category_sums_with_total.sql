-- monthly_category_sums with the month's total over all categories of the same type
-- in that wallet, and each category's share of it.
CREATE VIEW monthly_category_sums_with_total AS
SELECT s.*, t.month_total,
       CASE WHEN t.month_total <> 0 THEN s.total_amount / t.month_total END AS share
FROM monthly_category_sums s
JOIN (SELECT wallet_id, month, type, sum(total_amount) AS month_total FROM monthly_category_sums
      GROUP BY wallet_id, month, type) t
  ON t.wallet_id = s.wallet_id AND t.month = s.month AND t.type IS s.type;
